/*
 * Turns press and release of the well button into playerHoldButton on the crank. A release also
 * lowers the creak's PlayerVevar, which a press does not raise; either reference may be empty.
 */
#include "game/flow/vevaBrunnsVev.h"

#include "engine/scene/registry.h"
#include "game/flow/playerVevar.h"
#include "game/flow/vevarBrunnLjud.h"

namespace game {

void vevaBrunnsVev::onPointerDown() {
    isDown = true;
    if (playerVevar* crank = brunnsVevScriptHolder.get()) crank->playerHoldButton = true;
}

void vevaBrunnsVev::onPointerUp() {
    isDown = false;
    if (playerVevar* crank = brunnsVevScriptHolder.get()) crank->playerHoldButton = false;
    if (vevarBrunnLjud* creak = brunnsLjud.get()) creak->PlayerVevar = false;
}

void vevaBrunnsVev::describe(engine::ClassInfo<vevaBrunnsVev>& c) {
    FIELD(c, brunnsVevScriptHolder);
    FIELD(c, brunnsLjud);
    FIELD(c, isDown);
}

}  // namespace game
