/*
 * Makes the body non-kinematic and plays the clip the first time a collider tagged "Player" enters
 * the trigger.
 */
#include "game/sounds/DropWhenNear.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"

namespace game {

void DropWhenNear::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player") || done) return;
    // Nothing here clears done, so later entries end at the test above. A missing body skips only
    // the drop.
    done = true;
    if (auto* body = gameObject().getComponent<engine::RigidBody>()) body->setKinematic(false);
    Source(&gameObject()).playOneShot(sound);
}

void DropWhenNear::describe(engine::ClassInfo<DropWhenNear>& c) {
    FIELD(c, sound);
    FIELD(c, done);
}

}  // namespace game
