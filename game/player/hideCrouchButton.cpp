/*
 * Hides the crouch button when the player enters the trigger and shows it again when the player
 * leaves. Colliders without the "Player" tag change nothing, and a button reference that yields
 * null is skipped.
 */
#include "game/player/hideCrouchButton.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void hideCrouchButton::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (engine::GameObject* b = crouchButton.get()) b->setActive(false);
}

void hideCrouchButton::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (engine::GameObject* b = crouchButton.get()) b->setActive(true);
}

void hideCrouchButton::describe(engine::ClassInfo<hideCrouchButton>& c) { FIELD(c, crouchButton); }

}  // namespace game
