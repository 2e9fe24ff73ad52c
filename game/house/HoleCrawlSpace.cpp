/*
 * Repeats the hiding calls and hides the crouch button while the player stays inside, then
 * withdraws the hiding flag and shows the button on exit.
 */
#include "game/house/HoleCrawlSpace.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"

namespace game {

void HoleCrawlSpace::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (ChaseRecord* brain = hexla.get()) {
        brain->playerHidesInHole(true);
        brain->losesSightOfPlayer();
    }
    setActive(crouchButton, false);
}

void HoleCrawlSpace::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // Only the flag is taken back; losesSightOfPlayer() has no opposite call here.
    if (ChaseRecord* brain = hexla.get()) brain->playerHidesInHole(false);
    setActive(crouchButton, true);
}

void HoleCrawlSpace::describe(engine::ClassInfo<HoleCrawlSpace>& c) {
    FIELD(c, hexla);
    FIELD(c, crouchButton);
}

}  // namespace game
