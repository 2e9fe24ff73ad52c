/*
 * Turns pointer presses into the playerHoldButton flag that FuelFilling reads in its update; an
 * empty reference makes both handlers do nothing.
 */
#include "game/escape/FuelButton.h"

#include "engine/scene/registry.h"
#include "game/escape/FuelFilling.h"

namespace game {

void FuelButton::onPointerDown() {
    if (FuelFilling* fill = brunnsVevScriptHolder.get()) fill->playerHoldButton = true;
}

void FuelButton::onPointerUp() {
    if (FuelFilling* fill = brunnsVevScriptHolder.get()) fill->playerHoldButton = false;
}

void FuelButton::describe(engine::ClassInfo<FuelButton>& c) { FIELD(c, brunnsVevScriptHolder); }

}  // namespace game
