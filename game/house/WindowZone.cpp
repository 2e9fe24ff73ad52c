/*
 * Turns the player's entering and leaving into one boolean on the use ray; both trigger callbacks
 * go through mark, and inside_ picks the flag.
 */
#include "game/house/WindowZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/house/UseRay.h"

namespace game {

void WindowZone::mark(engine::Collider& other, bool standing) {
    if (!other.gameObject().compareTag("Player")) return;
    // The conditional yields the chosen flag itself, not a copy, so the assignment lands in it:
    // leaving the inside zone sets canJumpOut to false.
    if (UseRay* ray = player.get()) (inside_ ? ray->canJumpOut : ray->canJumpIn) = standing;
}

void WindowZone::onTriggerEnter(engine::Collider& other) { mark(other, true); }

void WindowZone::onTriggerExit(engine::Collider& other) { mark(other, false); }

void WindowZone::describe(engine::ClassInfo<WindowZone>& family) {
    FIELD(family.configuration("CanJumpIn", [](WindowZone& z) { z.inside_ = false; }), player);
    FIELD(family.configuration("CanJumpOut", [](WindowZone& z) { z.inside_ = true; }), player);
}

}  // namespace game
