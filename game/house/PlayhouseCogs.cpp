/*
 * Registers the fields of two components that have no behaviour; only lockPlaced is marked
 * optional.
 */
#include "game/house/PlayhouseCogs.h"

#include "engine/scene/registry.h"

namespace game {

void PlayhouseCogs::describe(engine::ClassInfo<PlayhouseCogs>& c) {
    FIELD(c, kugg1OK);
    FIELD(c, kugg2OK);
}

void ExtraLockSound::describe(engine::ClassInfo<ExtraLockSound>& c) { FIELD(c, lockPlaced).optional(); }

}  // namespace game
