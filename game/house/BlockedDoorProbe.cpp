#include "game/house/BlockedDoorProbe.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/common/layers.h"
#include "game/common/parts.h"

namespace game {

void BlockedDoorProbe::fixedUpdate(float) {
    engine::Transform* t = myTransform.get();
    if (!t) return;
    Hit hit;
    // The tag it lets pass is all lower case: no door carries it, so every hit counts.
    if (!raycast(world(), t->position(), t->forward(), kRayLength, hit, layers::kDefaultRaycast) ||
        hit.object->compareTag("innerdoorclosed")) {
        reported_.reset();
        return;
    }
    // One line each time the ray comes onto something, not one every step it stays there.
    if (reported_.get() != hit.object) log(kSomething);
    reported_ = hit.object;
}

void BlockedDoorProbe::describe(engine::ClassInfo<BlockedDoorProbe>& c) {
    FIELD(c, myTransform);
    c.sceneKey("seeRange");
}

}  // namespace game
