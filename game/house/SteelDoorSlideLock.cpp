#include "game/house/SteelDoorSlideLock.h"

#include "engine/scene/registry.h"

namespace game {

void SteelDoorSlideLock::describe(engine::ClassInfo<SteelDoorSlideLock>& c) { FIELD(c, doorUnlocked); }

}  // namespace game
