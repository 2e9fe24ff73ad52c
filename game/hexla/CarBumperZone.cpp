#include "game/hexla/CarBumperZone.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/escape/CarState.h"
#include "game/hexla/EnemyAIHexla.h"

namespace game {

void CarBumperZone::start() {
    if (engine::GameObject* gc = world().find("GameController")) car_ = gc->getComponent<CarState>();
}

void CarBumperZone::update(float) { Hexla = world().find("HexlaParent"); }

void CarBumperZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("hexla")) return;
    EnemyAIHexla* ai = on<EnemyAIHexla>(Hexla);
    if (!ai || ai->besideCar() || noMoreHit) return;
    // Only the car driven into her strikes her: on her rounds she walks across the parked car's
    // front, which the zone beside the car, along its side, does not cover.
    if (const CarState* car = car_.get(); car && !car->carMoving) return;
    noMoreHit = true;
    ai->struckByCar();
}

void CarBumperZone::describe(engine::ClassInfo<CarBumperZone>& c) {
    FIELD(c, noMoreHit);
    FIELD(c, Hexla).optional();  // found every frame
}

}  // namespace game
