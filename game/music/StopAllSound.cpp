/*
 * Passes both operations to pauseAllSound for the whole world, true to pause and false to resume,
 * and keeps no state of its own.
 */
#include "game/music/StopAllSound.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void StopAllSound::stopSounds() { pauseAllSound(world(), true); }
void StopAllSound::startSounds() { pauseAllSound(world(), false); }

void StopAllSound::describe(engine::ClassInfo<StopAllSound>& c) {
    METHOD(c, stopSounds);
    METHOD(c, startSounds);
}

}  // namespace game
