#pragma once
// A trigger zone that hides the crouch button while the player stands in it.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class CrouchButtonHideZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> crouchButton;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::ClassInfo<CrouchButtonHideZone>& c);
};

}  // namespace game
