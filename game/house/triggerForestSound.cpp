/*
 * Switches a sound object on when the player enters the trigger, and off again 30 seconds later.
 */
#include "game/house/triggerForestSound.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void triggerForestSound::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (engine::GameObject* s = soundHolder.get()) s->setActive(true);
    startRoutine(soundTimer());
}

engine::Routine triggerForestSound::soundTimer() {
    co_await engine::wait(30.0f);
    // The holder is fetched anew after the wait, since it may have been destroyed in those 30
    // seconds.
    if (engine::GameObject* s = soundHolder.get()) s->setActive(false);
}

void triggerForestSound::describe(engine::ClassInfo<triggerForestSound>& c) { FIELD(c, soundHolder); }

}  // namespace game
