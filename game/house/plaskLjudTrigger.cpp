/*
 * Plays a sound when the player enters, then switches its own object off after 1 s; ljudSpelats
 * blocks further entries in between.
 */
#include "game/house/plaskLjudTrigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void plaskLjudTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player") || ljudSpelats) return;
    ljudSpelats = true;
    Source(&gameObject()).playOneShot(plaskljud);
    startRoutine(ljudlength());
}

engine::Routine plaskLjudTrigger::ljudlength() {
    co_await engine::wait(1.0f);
    // Cleared before the object goes inactive, so the zone can play again once something activates
    // it.
    ljudSpelats = false;
    gameObject().setActive(false);
}

void plaskLjudTrigger::describe(engine::ClassInfo<plaskLjudTrigger>& c) {
    FIELD(c, ljudSpelats);
    FIELD(c, plaskljud);
}

}  // namespace game
