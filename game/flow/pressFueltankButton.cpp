/*
 * Passes the press and release of a UI button on to a fillingFuel component as playerHoldButton;
 * with no component set, both do nothing.
 */
#include "game/flow/pressFueltankButton.h"

#include "engine/scene/registry.h"
#include "game/flow/fillingFuel.h"

namespace game {

void pressFueltankButton::onPointerDown() {
    if (fillingFuel* fill = brunnsVevScriptHolder.get()) fill->playerHoldButton = true;
}

void pressFueltankButton::onPointerUp() {
    if (fillingFuel* fill = brunnsVevScriptHolder.get()) fill->playerHoldButton = false;
}

void pressFueltankButton::describe(engine::ClassInfo<pressFueltankButton>& c) { FIELD(c, brunnsVevScriptHolder); }

}  // namespace game
