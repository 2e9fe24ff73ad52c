#include "game/hexla/HexlaReturn.h"

#include "engine/scene/registry.h"

namespace game {

void HexlaReturn::describe(engine::ClassInfo<HexlaReturn>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, Hexla).optional();
    FIELD(c, HexlaBody).optional();
    FIELD(c, HexlaEyeLock).optional();
    FIELD(c, HexlaStartPos1).optional();
    FIELD(c, HexlaStartPos2).optional();
    FIELD(c, HexlaStartPos3).optional();
    FIELD(c, HexlaStartPos4).optional();
    FIELD(c, timerCount);
    FIELD(c, startTimer);
    FIELD(c, startTimer2);
    FIELD(c, RandomNR);
    FIELD(c, playerFallDead);
}

}  // namespace game
