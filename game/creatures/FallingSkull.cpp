/*
 * Releases a shelf object to the physics on the player's first entry; skullFallen makes later
 * entries return at once.
 */
#include "game/creatures/FallingSkull.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void FallingSkull::onTriggerEnter(engine::Collider& other) {
    if (skullFallen || !other.gameObject().compareTag("Player")) return;
    skullFallen = true;
    // A kinematic body ignores gravity, so clearing the flag is what starts the fall.
    if (auto* body = on<engine::RigidBody>(skull)) body->setKinematic(false);
}

void FallingSkull::describe(engine::ClassInfo<FallingSkull>& c) {
    FIELD(c, skull);
    FIELD(c, skullFallen);
}

}  // namespace game
