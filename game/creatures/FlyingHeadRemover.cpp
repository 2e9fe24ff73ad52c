/*
 * Waits out one fixed delay in a routine begun at start, then destroys the referenced object if
 * the reference still yields one.
 */
#include "game/creatures/FlyingHeadRemover.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void FlyingHeadRemover::start() { startRoutine(removeHead()); }

engine::Routine FlyingHeadRemover::removeHead() {
    co_await engine::wait(kDelay);
    if (engine::GameObject* h = head.get()) world().destroy(h);
}

void FlyingHeadRemover::describe(engine::ClassInfo<FlyingHeadRemover>& c) { FIELD(c, head); }

}  // namespace game
