/*
 * Slows the world, waits, then restores the speed and switches cameras, all in the routine that
 * start() launches.
 */
#include "game/shell/TrailerShot.h"

#include "engine/core/world.h"

namespace game {

void TrailerShot::start() { startRoutine(slowShot()); }

engine::Routine TrailerShot::slowShot() {
    world().setTimeScale(0.13f);
    co_await engine::wait(5.0f);  // scaled: about 38.5 s of real time
    // The scale belongs to the world, not to this object, so the routine has to set it back
    // itself.
    world().setTimeScale(1);
    if (auto* c = Cam2.get()) c->setActive(true);
    if (auto* c = Cam1.get()) c->setActive(false);
}

void TrailerShot::describe(engine::ClassInfo<TrailerShot>& c) {
    FIELD(c, Cam1);
    FIELD(c, Cam2);
}

}  // namespace game
