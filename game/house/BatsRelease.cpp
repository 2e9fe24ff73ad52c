/*
 * When the player enters, the bats are activated and the object in `triggerHolder` is destroyed.
 */
#include "game/house/BatsRelease.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void BatsRelease::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    setActive(bats, true);
    // Destroying the holder is what makes the release happen once; an empty reference is skipped.
    if (engine::GameObject* holder = triggerHolder.get()) world().destroy(holder);
}

void BatsRelease::describe(engine::ClassInfo<BatsRelease>& c) {
    FIELD(c, bats);
    FIELD(c, triggerHolder);
}

}  // namespace game
