#include "game/flow/playerVevar.h"

#include "engine/scene/registry.h"

namespace game {

void playerVevar::describe(engine::ClassInfo<playerVevar>& c) {
    using P = playerVevar;
    c.field("layerMask", &P::layerMask)
        .field("playerHoldButton", &P::playerHoldButton)
        .field("brunnsVevButton", &P::brunnsVevButton)
        .field("doorRay", &P::doorRay)
        .field("playerTaken", &P::playerTaken)
        .field("playSound", &P::playSound)
        .field("rope", &P::rope)
        .field("winch", &P::winch)
        .field("noMoreVev", &P::noMoreVev)
        .field("vevInPlace", &P::vevInPlace)
        .field("brunnsLjud", &P::brunnsLjud);
}

}  // namespace game
