#include "game/house/ExtraLockSound.h"

#include "engine/scene/registry.h"

namespace game {

void ExtraLockSound::describe(engine::ClassInfo<ExtraLockSound>& c) { FIELD(c, lockPlaced).optional(); }

}  // namespace game
