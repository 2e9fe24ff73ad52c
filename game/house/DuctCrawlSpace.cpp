/*
 * Entering and leaving the trigger both go through inside, which flips the same switches in
 * opposite directions. Only colliders tagged "Player" count.
 */
#include "game/house/DuctCrawlSpace.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"

namespace game {

void DuctCrawlSpace::inside(bool in) {
    if (ChaseRecord* brain = hexla.get()) {
        brain->playerHidesInHole(in);
        // Losing sight is a one-time event on the way in; crawling out only withdraws the hiding
        // flag. The eyes and the button are switched even when no brain is set.
        if (in) brain->losesSightOfPlayer();
    }
    setActive(hexlaEyes, !in);
    setActive(crouchButton, !in);
}

void DuctCrawlSpace::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) inside(true);
}

void DuctCrawlSpace::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) inside(false);
}

void DuctCrawlSpace::describe(engine::ClassInfo<DuctCrawlSpace>& c) {
    FIELD(c, hexla);
    FIELD(c, hexlaEyes);
    FIELD(c, crouchButton);
}

}  // namespace game
