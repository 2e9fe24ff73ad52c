#include "game/player/HideButtonZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

// Taking the player out of the world (into a hiding place, into the car) ends the overlap without
// an exit, so the button stays up for the way back; coming back into the world inside the zone
// enters it again.
void HideButtonZone::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) setActive(button, true);
}

void HideButtonZone::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) setActive(button, false);
}

void HideButtonZone::describe(engine::ClassInfo<HideButtonZone>& c) { FIELD(c, button); }

}  // namespace game
