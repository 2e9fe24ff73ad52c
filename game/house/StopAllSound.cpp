/*
 * Pauses all of the world's audio or lets it run again; both methods are registered by name.
 */
#include "game/house/StopAllSound.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/enemies/engine_io.h"

namespace game {

void StopAllSound::stopSounds() { io::audioPauseAll(world(), true); }
void StopAllSound::startSounds() { io::audioPauseAll(world(), false); }

void StopAllSound::describe(engine::ClassInfo<StopAllSound>& c) {
    METHOD(c, stopSounds);
    METHOD(c, startSounds);
}

}  // namespace game
