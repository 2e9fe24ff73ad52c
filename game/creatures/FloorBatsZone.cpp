#include "game/creatures/FloorBatsZone.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

// "floor", not the house's "golv": only what the scene tags so for it sets the bats off.
void FloorBatsZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("floor")) return;
    setActive(bats, true);
    if (engine::GameObject* holder = triggerHolder.get()) world().destroy(holder);
}

void FloorBatsZone::describe(engine::ClassInfo<FloorBatsZone>& c) {
    FIELD(c, bats);
    FIELD(c, triggerHolder);
}

}  // namespace game
