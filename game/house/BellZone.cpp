#include "game/house/BellZone.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/house/BellRinger.h"
#include "game/house/noise.h"

namespace game {

void BellZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    noise::alert(Hexla.get(), false, false);
    if (BellRinger* bell = ljudHolder.get()) bell->ring();
    engine::Transform& t = transform();
    noise::swapKeep(world(), spawnObject.get(), t.position(), t.rotation());
}

void BellZone::describe(engine::ClassInfo<BellZone>& c) {
    FIELD(c, Hexla);
    FIELD(c, spawnObject);
    FIELD(c, ljudHolder);
}

}  // namespace game
