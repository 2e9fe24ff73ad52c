/*
 * Sets the world's time scale once, as the component starts.
 */
#include "game/player/SlowMotion.h"

#include "engine/core/world.h"

namespace game {

void SlowMotion::start() { world().setTimeScale(0.4f); }

void SlowMotion::describe(engine::ClassInfo<SlowMotion>&) {}

}  // namespace game
