/*
 * Names the scene key "lockPlaced" without tying it to a field.
 */
#include "game/house/ExtraLockSound.h"

#include "engine/scene/registry.h"

namespace game {

void ExtraLockSound::describe(engine::ClassInfo<ExtraLockSound>& c) { c.sceneKey("lockPlaced"); }

}  // namespace game
