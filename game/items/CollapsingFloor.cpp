/*
 * Drops four floor pieces when the player enters the trigger, then reports the open hole and plays
 * the fall.
 */
#include "game/items/CollapsingFloor.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/items/PlankHoleZone.h"
#include "game/sounds/SoundEffects.h"

namespace game {

void CollapsingFloor::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // The pieces hang in place while kinematic; clearing that hands them to the physics. One
    // without a rigid body is passed over.
    for (auto* bit : {&bit1, &bit2, &bit3, &bit4})
        if (auto* body = on<engine::RigidBody>(*bit)) body->setKinematic(false);
    if (PlankHoleZone* zone = placePlankTrigger.get()) zone->holeOpen = true;
    if (SoundEffects* sfx = soundHolder.get()) sfx->playerFallFloor();
    // Removing the trigger's own object keeps the collapse from happening again.
    world().destroy(&gameObject());
}

void CollapsingFloor::describe(engine::ClassInfo<CollapsingFloor>& c) {
    FIELD(c, bit1);
    FIELD(c, bit2);
    FIELD(c, bit3);
    FIELD(c, bit4);
    FIELD(c, soundHolder);
    FIELD(c, placePlankTrigger);
}

}  // namespace game
