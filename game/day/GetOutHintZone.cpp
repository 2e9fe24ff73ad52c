/*
 * Answers the first collider tagged Player by showing the hint and starting its travel.
 */
#include "game/day/GetOutHintZone.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/shell/SlidingHint.h"

namespace game {

void GetOutHintZone::onTriggerEnter(engine::Collider& other) {
    if (used_ || !other.gameObject().compareTag("Player")) return;
    used_ = true;
    if (SlidingHint* hint = needToGetOutText.get()) {
        hint->gameObject().setActive(true);
        hint->travelDown = true;
    }
    // The zone is destroyed even when no hint is set, so it cannot be triggered later.
    world().destroy(&gameObject());
}

void GetOutHintZone::describe(engine::ClassInfo<GetOutHintZone>& c) { FIELD(c, needToGetOutText); }

}  // namespace game
