/*
 * Passes presses of an on-screen button to the crank by setting and clearing its playerHoldButton
 * flag. Both references are looked up again at each event, and an empty one is skipped.
 */
#include "game/escape/WellCrankButton.h"

#include "engine/scene/registry.h"
#include "game/escape/WellCrank.h"
#include "game/escape/WellCrankCreak.h"

namespace game {

void WellCrankButton::onPointerDown() {
    isDown = true;
    if (WellCrank* crank = brunnsVevScriptHolder.get()) crank->playerHoldButton = true;
}

void WellCrankButton::onPointerUp() {
    isDown = false;
    if (WellCrank* crank = brunnsVevScriptHolder.get()) crank->playerHoldButton = false;
    // Pressing leaves the creak alone; only the release clears its flag, and the creak's next
    // update then stops the sound.
    if (WellCrankCreak* creak = brunnsLjud.get()) creak->PlayerVevar = false;
}

void WellCrankButton::describe(engine::ClassInfo<WellCrankButton>& c) {
    FIELD(c, brunnsVevScriptHolder);
    FIELD(c, brunnsLjud);
    FIELD(c, isDown);
}

}  // namespace game
