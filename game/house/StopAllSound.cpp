#include "game/house/StopAllSound.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void StopAllSound::stopSounds() { pauseAllSound(world(), true); }
void StopAllSound::startSounds() { pauseAllSound(world(), false); }

void StopAllSound::describe(engine::ClassInfo<StopAllSound>& c) {
    c.method("stopSounds", &StopAllSound::stopSounds).method("startSounds", &StopAllSound::startSounds);
}

}  // namespace game
