/*
 * Sets the "Attack" clip on the oriska object to speed 0.1, once, at start.
 */
#include "game/enemies/animationSpeed.h"

#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void animationSpeed::start() { Clips(oriska.get()).setSpeed("Attack", 0.1f); }

void animationSpeed::describe(engine::ClassInfo<animationSpeed>& c) { FIELD(c, oriska); }

}  // namespace game
