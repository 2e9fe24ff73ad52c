/*
 * Switches the car's three drive buttons off for as long as the player's collider stays in the
 * trigger.
 */
#include "game/escape/CarButtonsHideZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

// Being a stay handler, it hides a button again if other code shows it meanwhile.
void CarButtonsHideZone::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    setActive(forwardButton, false);
    setActive(backButton, false);
    setActive(startButton, false);
}

void CarButtonsHideZone::describe(engine::ClassInfo<CarButtonsHideZone>& c) {
    FIELD(c, forwardButton);
    FIELD(c, backButton);
    FIELD(c, startButton);
}

}  // namespace game
