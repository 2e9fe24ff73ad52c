/*
 * Reports the player to the AI on every stay call and once more on leaving. How near she is to the
 * player is not tested here.
 */
#include "game/hexla/NearSightZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/hexla/EnemyAIHexla.h"

namespace game {

void NearSightZone::onTriggerStay(engine::Collider& other) {
    if (EnemyAIHexla* ai = hexla.get(); ai && other.gameObject().compareTag("Player")) ai->seesNearPlayer();
}

void NearSightZone::onTriggerExit(engine::Collider& other) { onTriggerStay(other); }

void NearSightZone::describe(engine::ClassInfo<NearSightZone>& c) { FIELD(c, hexla); }

}  // namespace game
