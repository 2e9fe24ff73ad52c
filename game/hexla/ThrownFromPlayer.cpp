/*
 * Looks the player up by name once, at start, and gives the body a single push along the line
 * between them.
 */
#include "game/hexla/ThrownFromPlayer.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"

namespace game {

void ThrownFromPlayer::start() {
    engine::GameObject* p = world().find("Player");
    player = p;
    auto* body = gameObject().getComponent<engine::RigidBody>();
    if (!p || !body) return;
    // The vector points to the player and `kPush` is negative, which turns it round: 2 m apart
    // gives 1000, 4 m gives 2000.
    body->addForce((p->transform().position() - transform().position()) * kPush);
}

void ThrownFromPlayer::describe(engine::ClassInfo<ThrownFromPlayer>& c) {
    FIELD(c, player).optional();  // found when it starts
    FIELD(c, hexlaShoot);
}

}  // namespace game
