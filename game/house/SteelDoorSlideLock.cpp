/*
 * Opens the lock by two routes that meet in unlock: a flag polled in update, and an arrow entering
 * the trigger. unlock retags the steel door, plays both clips and the sound, and starts the
 * routine that destroys the lock.
 */
#include "game/house/SteelDoorSlideLock.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void SteelDoorSlideLock::update(float) {
    if (!doorUnlocked) return;
    // The flag is a request and is cleared as it is taken, so one setting does not run unlock
    // every frame.
    doorUnlocked = false;
    unlock();
}

void SteelDoorSlideLock::onTriggerEnter(engine::Collider& other) {
    if (doorUnlockedArrow || !other.gameObject().compareTag("arrow")) return;
    doorUnlockedArrow = true;
    unlock();
}

void SteelDoorSlideLock::unlock() {
    if (engine::GameObject* door = steelDoor.get()) door->setTag("innerdoorClosed");
    Clips(lockDel1.get()).play("skjutPlatta");
    Clips(lockDel2.get()).play("skjutPlattaDel1");
    Source(&gameObject()).playOneShot(unlockLjud);
    startRoutine(ljudlength());
}

engine::Routine SteelDoorSlideLock::ljudlength() {
    // The lock's sound plays from this same object, so it is kept for a moment before it is
    // destroyed.
    co_await engine::wait(kGoneAfter);
    world().destroy(&gameObject());
}

void SteelDoorSlideLock::describe(engine::ClassInfo<SteelDoorSlideLock>& c) {
    FIELD(c, doorUnlocked);
    FIELD(c, doorUnlockedArrow);
    FIELD(c, steelDoor);
    FIELD(c, lockDel1).plays({"skjutPlatta"});
    FIELD(c, lockDel2).plays({"skjutPlattaDel1"});
    FIELD(c, unlockLjud);
}

}  // namespace game
