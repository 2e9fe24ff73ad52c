/*
 * Hides the three car buttons while the player is inside the zone.
 */
#include "game/flow/inactivateButtons.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

// Because this repeats during the stay, a button switched on meanwhile is hidden again. Nothing
// here brings the buttons back when the player leaves.
void inactivateButtons::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    setActive(forwardButton, false);
    setActive(backButton, false);
    setActive(startButton, false);
}

void inactivateButtons::describe(engine::ClassInfo<inactivateButtons>& c) {
    FIELD(c, forwardButton);
    FIELD(c, backButton);
    FIELD(c, startButton);
}

}  // namespace game
