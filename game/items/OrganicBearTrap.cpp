/*
 * Starts a clip after a delay through a routine, while update stops it whenever the BearTrap on
 * the same object is on.
 */
#include "game/items/OrganicBearTrap.h"

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/items/BearTrap.h"

namespace game {

void OrganicBearTrap::start() { startRoutine(wake()); }

engine::Routine OrganicBearTrap::wake() {
    co_await engine::wait(kWakeAfter);
    Clips(&gameObject()).play("BeartrapLive");
}

void OrganicBearTrap::update(float) {
    auto* trap = gameObject().getComponent<BearTrap>();
    // Also covers a trap already on when the delay ends: the next update stops the clip.
    if (trap && trap->beartrapOn) Clips(&gameObject()).stop("BeartrapLive");
}

void OrganicBearTrap::describe(engine::ClassInfo<OrganicBearTrap>&) {}

}  // namespace game
