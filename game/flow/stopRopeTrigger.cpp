/*
 * Ends the cranking once a collider tagged "stoprope" enters: the crank is barred and untagged,
 * its button hidden and the creak flag lowered.
 */
#include "game/flow/stopRopeTrigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/flow/playerVevar.h"
#include "game/flow/vevarBrunnLjud.h"

namespace game {

void stopRopeTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("stoprope")) return;
    if (playerVevar* crank = vevaHolder.get()) {
        crank->noMoreVev = true;
        // Released here as well, because a button hidden under the finger may not report its
        // release.
        crank->playerHoldButton = false;
    }
    if (engine::GameObject* crank = vev.get()) crank->setTag("Untagged");
    setActive(vevButton, false);
    if (vevarBrunnLjud* creak = brunnsLjud.get()) creak->PlayerVevar = false;
}

void stopRopeTrigger::describe(engine::ClassInfo<stopRopeTrigger>& c) {
    FIELD(c, vevaHolder);
    FIELD(c, vev);
    FIELD(c, vevButton);
    FIELD(c, brunnsLjud);
}

}  // namespace game
