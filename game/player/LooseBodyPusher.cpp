/*
 * Turns the player's controller contacts into a horizontal velocity for the body that was hit.
 */
#include "game/player/LooseBodyPusher.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"

namespace game {

bool LooseBodyPusher::pushVelocity(const engine::RigidBody* body, engine::Vec3 dir, float power, engine::Vec3& out) {
    if (!body || body->isKinematic() || dir.y < -0.3f) return false;
    // Replaces the velocity rather than adding to it: direction (0.6, -0.1, 0.8) at power 2 gives
    // (1.2, 0, 1.6), with no vertical part.
    out = {dir.x * power, 0, dir.z * power};
    return true;
}

void LooseBodyPusher::onControllerColliderHit(const engine::ControllerHit& hit) {
    engine::Vec3 v;
    if (pushVelocity(hit.rigidbody, hit.moveDirection, pushPower, v)) hit.rigidbody->setVelocity(v);
}

void LooseBodyPusher::describe(engine::ClassInfo<LooseBodyPusher>& c) { FIELD(c, pushPower); }

}  // namespace game
