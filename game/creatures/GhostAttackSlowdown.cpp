/*
 * Holds no state of its own: the clip speed is set once at start and is not renewed by any update
 * here.
 */
#include "game/creatures/GhostAttackSlowdown.h"

#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void GhostAttackSlowdown::start() { Clips(oriska.get()).setSpeed("Attack", 0.1f); }

void GhostAttackSlowdown::describe(engine::ClassInfo<GhostAttackSlowdown>& c) { FIELD(c, oriska); }

}  // namespace game
