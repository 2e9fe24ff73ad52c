#include "game/house/PlayhouseCogs.h"

#include "engine/scene/registry.h"

namespace game {

void PlayhouseCogs::describe(engine::ClassInfo<PlayhouseCogs>& c) {
    FIELD(c, kugg1OK);
    FIELD(c, kugg2OK);
}

}  // namespace game
