/*
 * Start launches a single routine that waits for the configured delay and then hands its own
 * object to the world for destruction.
 */
#include "game/house/DestroyAfterDelay.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void DestroyAfterDelay::start() { startRoutine(destroyLater()); }

engine::Routine DestroyAfterDelay::destroyLater() {
    co_await engine::wait(seconds_);
    world().destroy(&gameObject());
}

void DestroyAfterDelay::describe(engine::ClassInfo<DestroyAfterDelay>& family) {
    // The registered name picks the delay through its configuration.
    family.configuration("destroyInSeconds", [](DestroyAfterDelay& d) { d.seconds_ = 1.3f; });
    family.configuration("destroyTempNav", [](DestroyAfterDelay& d) { d.seconds_ = 5.0f; });
}

}  // namespace game
