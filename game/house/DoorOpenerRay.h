#pragma once
// A second ray from the player's view that shows a button while it rests on an object tagged
// "dooropener", and hides it on an untagged object or on nothing.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class DoorOpenerRay : public engine::Component {
public:
    engine::Ref<engine::GameObject> yellowRay1;     // origin and forward axis of the ray
    engine::Ref<engine::GameObject> hitDoorButton;  // the button it shows

    static constexpr float kRayLength = 4;

    void update(float dt) override;

    static void describe(engine::ClassInfo<DoorOpenerRay>& c);
};

}  // namespace game
