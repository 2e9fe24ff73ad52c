#include "game/house/DestroyAfterDelay.h"

#include "engine/core/world.h"

namespace game {

void DestroyAfterDelay::start() { startRoutine(destroyLater()); }

engine::Routine DestroyAfterDelay::destroyLater() {
    co_await engine::wait(kSeconds);
    world().destroy(&gameObject());
}

void DestroyAfterDelay::describe(engine::ClassInfo<DestroyAfterDelay>&) {}

}  // namespace game
