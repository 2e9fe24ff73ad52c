/*
 * A collider tagged Player entering the trigger gives the AI its sight back and enables the eye
 * component; a missing reference skips just its own step.
 */
#include "game/hexla/HexlaCloseSensor.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/hexla/EnemyEye.h"

namespace game {

void HexlaCloseSensor::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (EnemyAIHexla* ai = hexla.get()) ai->sightRestored();
    if (auto* eye = on<EnemyEye>(hexlaEye)) eye->setEnabled(true);
    // Outside both null checks, so the sensor goes off whatever was found.
    gameObject().setActive(false);
}

void HexlaCloseSensor::describe(engine::ClassInfo<HexlaCloseSensor>& c) {
    FIELD(c, hexla);
    FIELD(c, hexlaEye);
}

}  // namespace game
