/*
 * Lets a part fall free of its parent and schedules its removal; a null part is ignored, and one
 * without a rigid body is still detached and destroyed.
 */
#include "game/escape/loose_car_part.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"

namespace game {

void dropLoosePart(engine::GameObject* part, float seconds, bool untag) {
    if (!part) return;
    part->transform().detach();
    if (auto* body = part->getComponent<engine::RigidBody>()) body->setKinematic(false);
    if (untag) part->setTag("Untagged");
    part->world().destroy(part, seconds);
}

}  // namespace game
