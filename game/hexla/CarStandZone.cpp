/*
 * Tells Hexla's AI whether she is beside the car. True is sent again on each stay event, so it
 * returns if cleared elsewhere while she stands there; leaving sends false.
 */
#include "game/hexla/CarStandZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/hexla/EnemyAIHexla.h"

namespace game {

void CarStandZone::onTriggerStay(engine::Collider& other) {
    if (EnemyAIHexla* ai = hexla.get(); ai && other.gameObject().compareTag("hexla")) ai->standsBesideCar(true);
}

void CarStandZone::onTriggerExit(engine::Collider& other) {
    if (EnemyAIHexla* ai = hexla.get(); ai && other.gameObject().compareTag("hexla")) ai->standsBesideCar(false);
}

void CarStandZone::describe(engine::ClassInfo<CarStandZone>& c) { FIELD(c, hexla); }

}  // namespace game
