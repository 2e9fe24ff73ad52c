#include "game/flow/playerVevar.h"

#include "engine/scene/registry.h"

namespace game {

void playerVevar::describe(engine::ClassInfo<playerVevar>& c) {
    FIELD(c, layerMask);
    FIELD(c, playerHoldButton);
    FIELD(c, brunnsVevButton);
    FIELD(c, doorRay);
    FIELD(c, playerTaken);
    FIELD(c, playSound);
    FIELD(c, rope);
    FIELD(c, winch);
    FIELD(c, noMoreVev);
    FIELD(c, vevInPlace);
    FIELD(c, brunnsLjud);
}

}  // namespace game
