/*
 * Makes the picture's own body non-kinematic when a "Player" or "arrow" collider enters; later
 * entries write the same value again, and without a body nothing happens.
 */
#include "game/house/FallingPicture.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"

namespace game {

void FallingPicture::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (!o.compareTag("Player") && !o.compareTag("arrow")) return;
    if (auto* body = gameObject().getComponent<engine::RigidBody>()) body->setKinematic(false);
}

void FallingPicture::describe(engine::ClassInfo<FallingPicture>&) {}

}  // namespace game
