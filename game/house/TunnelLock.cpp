/*
 * Starts a routine on the player's first entry that opens the lock and later destroys it.
 */
#include "game/house/TunnelLock.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void TunnelLock::onTriggerEnter(engine::Collider& other) {
    if (LockMoved || !other.gameObject().compareTag("Player")) return;
    startRoutine(swingAway(other.gameObject()));
}

engine::Routine TunnelLock::swingAway(engine::GameObject& player) {
    // Raised before the wait, so a second entry during the 20 s is turned away in onTriggerEnter
    // and cannot start the routine again.
    LockMoved = true;
    Clips(&gameObject()).play("TunnelLock");
    Source(&gameObject()).playOneShot(ObjectLjud);
    ignoreCollisions(world(), firstCollider(&gameObject()), &player);
    co_await engine::wait(kGoneAfter);
    world().destroy(&gameObject());
}

void TunnelLock::describe(engine::ClassInfo<TunnelLock>& c) {
    FIELD(c, LockMoved);
    FIELD(c, ObjectLjud);
}

}  // namespace game
