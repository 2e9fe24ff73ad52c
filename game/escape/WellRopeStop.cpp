/*
 * Ends the cranking once a collider tagged "stoprope" enters the trigger, by writing flags on the
 * crank and the creak and hiding the button. The crank, its object and the creak are checked
 * separately, so an empty reference does not hold back the others.
 */
#include "game/escape/WellRopeStop.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/escape/WellCrank.h"
#include "game/escape/WellCrankCreak.h"

namespace game {

void WellRopeStop::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("stoprope")) return;
    if (WellCrank* crank = vevaHolder.get()) {
        crank->noMoreVev = true;
        // Dropped here as well because the button is hidden below, and its release may then never
        // arrive to clear the flag.
        crank->playerHoldButton = false;
    }
    if (engine::GameObject* crank = vev.get()) crank->setTag("Untagged");
    setActive(vevButton, false);
    if (WellCrankCreak* creak = brunnsLjud.get()) creak->PlayerVevar = false;
}

void WellRopeStop::describe(engine::ClassInfo<WellRopeStop>& c) {
    FIELD(c, vevaHolder);
    FIELD(c, vev);
    FIELD(c, vevButton);
    FIELD(c, brunnsLjud);
}

}  // namespace game
