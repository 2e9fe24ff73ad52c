#include "game/items/PlankPassage.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace game {

// The spot's own collider is its solid one: the trigger beside it only tells who comes near.
void PlankPassage::onTriggerEnter(engine::Collider& other) {
    engine::Collider* own = nullptr;
    for (engine::Collider* c : gameObject().getComponents<engine::Collider>())
        if (!c->isTrigger) {
            own = c;
            break;
        }
    auto* physics = world().system<engine::PhysicsWorld>();
    if (!own || !physics) return;
    physics->ignoreCollision(own, &other, other.gameObject().compareTag("Player"));
}

void PlankPassage::describe(engine::ClassInfo<PlankPassage>&) {}

}  // namespace game
