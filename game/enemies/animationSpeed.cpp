#include "game/enemies/animationSpeed.h"

#include "engine/scene/registry.h"
#include "game/enemies/engine_io.h"

namespace game {

void animationSpeed::start() { io::animSetSpeed(oriska.get(), "Attack", 0.1f); }

void animationSpeed::describe(engine::ClassInfo<animationSpeed>& c) { FIELD(c, oriska); }

}  // namespace game
