/*
 * Reacts to colliders tagged "Player" alone: the first such entry hides `oriska`, then the zone
 * asks the world to destroy its own object.
 */
#include "game/creatures/GhostAwayZone.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void GhostAwayZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    setActive(oriska, false);
    world().destroy(&gameObject());
}

void GhostAwayZone::describe(engine::ClassInfo<GhostAwayZone>& c) { FIELD(c, oriska); }

}  // namespace game
