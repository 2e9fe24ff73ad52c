/*
 * Sets the crouch button inactive when a collider tagged "Player" enters the trigger and active
 * again on exit. Both handlers look the button up at that moment, so an unset reference does
 * nothing.
 */
#include "game/player/CrouchButtonHideZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void CrouchButtonHideZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (engine::GameObject* b = crouchButton.get()) b->setActive(false);
}

void CrouchButtonHideZone::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (engine::GameObject* b = crouchButton.get()) b->setActive(true);
}

void CrouchButtonHideZone::describe(engine::ClassInfo<CrouchButtonHideZone>& c) { FIELD(c, crouchButton); }

}  // namespace game
