/*
 * Turns its object towards the player for a while after each entry into its trigger, and finally
 * destroys it. The trigger handler raises startStopMoving and starts a timer, update() turns only
 * while that flag is up, and the timer lowers it again.
 */
#include "game/creatures/TurningMannequin.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/turning.h"
#include "game/sounds/SoundEffects.h"

namespace game {

void TurningMannequin::start() {
    engine::World& w = world();
    if (engine::GameObject* p = w.find("Player")) player = &p->transform();
    if (engine::GameObject* s = w.find("SoundEffects")) soundHolder = s->getComponent<SoundEffects>();
    gameController = w.find("GameController");
}

void TurningMannequin::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    startStopMoving = true;
    if (!soundPlayed) {
        // Set even when no sound holder was found, so the creak gets a single chance, at the first
        // entry.
        soundPlayed = true;
        if (SoundEffects* s = soundHolder.get()) s->manakinLook();
    }
    startRoutine(Timer());
}

// Each entry runs its own timer: the first one's removal stands, whatever came after it.
engine::Routine TurningMannequin::Timer() {
    // For a first entry at 0 s the flag falls at 5 s and the object goes at 35 s. An entry at 20 s
    // would remove it at 55 s, but by then it is gone.
    co_await engine::wait(kWatchTime);
    startStopMoving = false;
    co_await engine::wait(kGoneAfter);
    world().destroy(&gameObject());
}

void TurningMannequin::update(float dt) {
    if (!startStopMoving) return;
    engine::Transform* p = player.get();
    if (!p) return;
    engine::Transform& t = transform();
    engine::Quat look = flatLookRotation(p->position() - t.position(), t.rotation());
    // The step is a share of the angle still left, so the turn slows as it closes in. With damping
    // 2 and dt = 0.02 the share is 0.04: from 90 degrees away, the first frame turns 3.6.
    t.setRotation(slerpClamped(t.rotation(), look, static_cast<float>(damping) * dt));
}

void TurningMannequin::describe(engine::ClassInfo<TurningMannequin>& c) {
    FIELD(c, startStopMoving);
    FIELD(c, soundPlayed);
    FIELD(c, player).optional();
    FIELD(c, damping);
    FIELD(c, soundHolder).optional();
    FIELD(c, gameController).optional();
}

}  // namespace game
