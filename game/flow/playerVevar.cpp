#include "game/flow/playerVevar.h"

#include "engine/scene/registry.h"

namespace game {

void playerVevar::describe(engine::ClassInfo<playerVevar>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, layerMask);
    FIELD(c, playerHoldButton);
    FIELD(c, brunnsVevButton).optional();
    FIELD(c, doorRay).optional();
    FIELD(c, playerTaken);
    FIELD(c, playSound);
    FIELD(c, rope).optional();
    FIELD(c, winch).optional();
    FIELD(c, noMoreVev);
    FIELD(c, vevInPlace);
    FIELD(c, brunnsLjud).optional();
}

}  // namespace game
