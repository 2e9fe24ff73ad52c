/*
 * Switches `soundHolder` on when the player enters and leaves switching it off to a routine, so
 * the trigger call does not wait.
 */
#include "game/music/ForestSoundZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void ForestSoundZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (engine::GameObject* s = soundHolder.get()) s->setActive(true);
    startRoutine(soundTimer());
}

engine::Routine ForestSoundZone::soundTimer() {
    co_await engine::wait(30.0f);
    // The reference is read again because it may have become empty during the wait.
    if (engine::GameObject* s = soundHolder.get()) s->setActive(false);
}

void ForestSoundZone::describe(engine::ClassInfo<ForestSoundZone>& c) { FIELD(c, soundHolder); }

}  // namespace game
