/*
 * Registers the scene fields of two components, of which lockPlaced alone is marked optional.
 */
#include "game/house/PlayHouseLock.h"

#include "engine/scene/registry.h"

namespace game {

void PlayHouseLock::describe(engine::ClassInfo<PlayHouseLock>& c) {
    FIELD(c, kugg1OK);
    FIELD(c, kugg2OK);
}

void ExtraLockPlaceLjud::describe(engine::ClassInfo<ExtraLockPlaceLjud>& c) { FIELD(c, lockPlaced).optional(); }

}  // namespace game
