/*
 * Logs once, when the component starts, how many children its object has.
 */
#include "game/items/OrbGizmo.h"

#include "engine/core/game_object.h"

namespace game {

void OrbGizmo::start() { log("Orb count: " + std::to_string(gameObject().children().size())); }

void OrbGizmo::describe(engine::ClassInfo<OrbGizmo>&) {}

}  // namespace game
