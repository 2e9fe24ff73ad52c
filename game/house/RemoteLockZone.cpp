/*
 * Turns trigger events from colliders tagged "Player" into a flag that holds from entry to exit;
 * colliders with other tags leave it as it was.
 */
#include "game/house/RemoteLockZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void RemoteLockZone::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) playerNearDoorLock = true;
}

void RemoteLockZone::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) playerNearDoorLock = false;
}

void RemoteLockZone::describe(engine::ClassInfo<RemoteLockZone>& c) { FIELD(c, playerNearDoorLock); }

}  // namespace game
