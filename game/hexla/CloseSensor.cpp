/*
 * Ends her blindness when the player touches the sensor: the eye goes on first, then her AI is
 * told. An empty reference is skipped, but the sensor's object goes off either way.
 */
#include "game/hexla/CloseSensor.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/hexla/EnemyEye.h"

namespace game {

void CloseSensor::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (EnemyEye* eye = hexlaEye.get()) eye->setEnabled(true);
    if (EnemyAIHexla* ai = hexla.get()) ai->touchesPlayerWhileBlind();
    gameObject().setActive(false);
}

void CloseSensor::describe(engine::ClassInfo<CloseSensor>& c) {
    FIELD(c, hexla);
    FIELD(c, hexlaEye);
}

}  // namespace game
