/*
 * Sounds the splash when the player enters, then launches a routine that resets the zone and
 * switches it off.
 */
#include "game/sounds/SplashZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void SplashZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player") || ljudSpelats) return;
    ljudSpelats = true;
    Source(&gameObject()).playOneShot(plaskljud);
    startRoutine(ljudlength());
}

engine::Routine SplashZone::ljudlength() {
    co_await engine::wait(1.0f);
    // Cleared before the object goes inactive, so that the zone can sound again once it is
    // switched on.
    ljudSpelats = false;
    gameObject().setActive(false);
}

void SplashZone::describe(engine::ClassInfo<SplashZone>& c) {
    FIELD(c, ljudSpelats);
    FIELD(c, plaskljud);
}

}  // namespace game
