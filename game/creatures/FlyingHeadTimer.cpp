/*
 * One routine serves both configurations: the flag each configuration sets picks the delay, then
 * whether the head is switched on or destroyed.
 */
#include "game/creatures/FlyingHeadTimer.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void FlyingHeadTimer::start() { startRoutine(afterDelay()); }

engine::Routine FlyingHeadTimer::afterDelay() {
    // Removing waits 1 s and showing 5 s; the flag is read again after the wait.
    co_await engine::wait(removes_ ? kRemoveDelay : kShowDelay);
    if (!removes_) {
        setActive(head, true);
    } else if (engine::GameObject* h = head.get()) {
        world().destroy(h);
    }
}

void FlyingHeadTimer::describe(engine::ClassInfo<FlyingHeadTimer>& family) {
    FIELD(family.configuration("startMomHead", [](FlyingHeadTimer& t) { t.removes_ = false; }), head);
    FIELD(family.configuration("selfDestructMomFly", [](FlyingHeadTimer& t) { t.removes_ = true; }), head);
}

}  // namespace game
