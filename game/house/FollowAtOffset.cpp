/*
 * Places the object at the target's position plus the stored offset on each update; without a
 * target it stays put.
 */
#include "game/house/FollowAtOffset.h"

#include "engine/scene/registry.h"

namespace game {

void FollowAtOffset::start() {
    if (engine::GameObject* target = goFollow.get())
        followOffset = transform().position() - target->transform().position();
}

void FollowAtOffset::update(float dt) {
    engine::GameObject* target = goFollow.get();
    if (!target) return;
    engine::Transform& own = transform();
    own.setPosition(target->transform().position() + followOffset);
    // The clamp prevents overshoot: at speed 3, a dt of 0.02 turns 6% of the way, and 0.5 gives 1.
    own.setRotation(glm::slerp(own.rotation(), target->transform().rotation(), std::clamp(speed * dt, 0.0f, 1.0f)));
}

void FollowAtOffset::describe(engine::ClassInfo<FollowAtOffset>& c) {
    FIELD(c, followOffset);
    FIELD(c, goFollow);
    FIELD(c, speed);
}

}  // namespace game
