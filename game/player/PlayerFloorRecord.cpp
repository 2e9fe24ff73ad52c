/*
 * Registers the floor and lap flags by name; this component has no behaviour of its own here.
 */
#include "game/player/PlayerFloorRecord.h"

#include "engine/scene/registry.h"

namespace game {

void PlayerFloorRecord::describe(engine::ClassInfo<PlayerFloorRecord>& c) {
    FIELD(c, playerFloor1);
    FIELD(c, playerFloor2);
    FIELD(c, playerFloor3);
    FIELD(c, haveFirstLapp);
    FIELD(c, havesecondLapp);
    FIELD(c, havethirdLapp);
}

}  // namespace game
