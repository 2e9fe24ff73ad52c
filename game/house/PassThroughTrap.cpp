/*
 * Switches off collision between the trap's first collider and the player's collider that entered;
 * nothing here switches it back on.
 */
#include "game/house/PassThroughTrap.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void PassThroughTrap::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    auto* physics = world().system<engine::PhysicsWorld>();
    engine::Collider* body = firstCollider(trap.get());
    // Without a physics system or a collider on the trap the entry has no effect.
    if (physics && body) physics->ignoreCollision(body, &other, true);
}

void PassThroughTrap::describe(engine::ClassInfo<PassThroughTrap>& c) { FIELD(c, trap); }

}  // namespace game
