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

class InteractionRay;

class PickUpButtonHandler : public engine::Component {
public:
    engine::Ref<InteractionRay> handHolder;

    void PickUpButton();

    static void describe(engine::ClassInfo<PickUpButtonHandler>& c);
};

}  // namespace game
