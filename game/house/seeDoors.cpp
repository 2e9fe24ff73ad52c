#include "game/house/seeDoors.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"
#include "game/common/layers.h"

namespace game {

void seeDoors::fixedUpdate(float) {
    engine::Transform* t = myTransform.get();
    auto* physics = world().system<engine::PhysicsWorld>();
    if (!t || !physics) return;
    engine::RaycastHit hit;
    // The tag it lets pass is all lower case: no door carries it, so every hit counts.
    if (!physics->raycast(t->position(), t->forward(), hit, kRayLength, layers::kDefaultRaycast) ||
        hit.object->compareTag("innerdoorclosed")) {
        reported_.reset();
        return;
    }
    // One line each time the ray comes onto something, not one every step it stays there.
    if (reported_.get() != hit.object) log(kSomething);
    reported_ = hit.object;
}

void seeDoors::describe(engine::ClassInfo<seeDoors>& c) {
    FIELD(c, myTransform);
    FIELD(c, seeRange);
}

}  // namespace game
