/*
 * On the player's entry the zone alerts Hexla, rings the bell and then has her place the marker at
 * its own position and rotation. The bell rings even without her.
 */
#include "game/house/BellZone.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"
#include "game/house/BellRinger.h"

namespace game {

void BellZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    ChaseRecord* hexla = Hexla.get();
    if (hexla) hexla->hearNoise(false, false);
    if (BellRinger* bell = ljudHolder.get()) bell->ring();
    engine::Transform& t = transform();
    // The marker goes through her record, so with no Hexla none is placed.
    if (hexla) hexla->keepMarker(spawnObject.get(), t.position(), t.rotation());
}

void BellZone::describe(engine::ClassInfo<BellZone>& c) {
    FIELD(c, Hexla);
    FIELD(c, spawnObject);
    FIELD(c, ljudHolder);
}

}  // namespace game
