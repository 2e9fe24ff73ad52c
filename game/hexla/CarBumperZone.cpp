#include "game/hexla/CarBumperZone.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/hexla/EnemyAIHexla.h"

namespace game {

void CarBumperZone::update(float) { Hexla = world().find("HexlaParent"); }

void CarBumperZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("hexla")) return;
    EnemyAIHexla* ai = on<EnemyAIHexla>(Hexla);
    if (!ai || ai->hexlaStandBesideCar || noMoreHit) return;
    noMoreHit = true;
    ai->struckByCar();
}

void CarBumperZone::describe(engine::ClassInfo<CarBumperZone>& c) {
    FIELD(c, noMoreHit);
    FIELD(c, Hexla).optional();  // found every frame
}

}  // namespace game
