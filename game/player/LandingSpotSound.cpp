/*
 * Plays a landing sound when the player enters the trigger, then switches its own object off.
 */
#include "game/player/LandingSpotSound.h"

#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/sounds/SoundEffects.h"

namespace game {

void LandingSpotSound::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (auto* s = soundHolder.get()) s->playerLandBRSound();
    // Runs even without a sound holder, so the spot is used up either way.
    gameObject().setActive(false);
}

void LandingSpotSound::describe(engine::ClassInfo<LandingSpotSound>& c) { FIELD(c, soundHolder); }

}  // namespace game
