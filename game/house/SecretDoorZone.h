#pragma once
// The trigger before the secret door, armed by the door's button through the use ray
// ("openSecretDoorTrigger"): the player walking in opens the door fully, its sound comes on and
// the trigger goes.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Collider;
}  // namespace engine

namespace game {

class SecretDoorZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> door;         // with "SecretDoorOpen"
    engine::Ref<engine::GameObject> doorljud;     // its sound plays as it comes on
    engine::Ref<engine::GameObject> doorTrigger;  // the trigger's holder, destroyed after use

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::ClassInfo<SecretDoorZone>& c);
};

}  // namespace game
