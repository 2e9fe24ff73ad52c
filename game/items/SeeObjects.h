#pragma once
// The pick-up button's click handler, bound to the button's click in the scene: a press for the
// interaction ray, which acts on it when it rests on an item or a place to use one.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class PickUp;

class SeeObjects : public engine::Component {
public:
    engine::Ref<PickUp> handHolder;

    void PickUpButton();

    static void describe(engine::ClassInfo<SeeObjects>& c);
};

}  // namespace game
