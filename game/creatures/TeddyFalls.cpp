/*
 * Switches off collisions between the teddy's body and the player, and moves a body that touches
 * the reset floor back to a stored point. start() looks up that point and the player by name, and
 * the trigger handler then acts on the tag of whatever enters. Both paths to the player end in
 * passThrough().
 */
#include "game/creatures/TeddyFalls.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void TeddyFalls::start() {
    if (engine::GameObject* p = world().find("ObjectResetPoint")) objectResetPos.reset(&p->transform());
    if (engine::GameObject* p = world().find("Player")) {
        player.reset(&p->transform());
        // Done at once, so that the pair already ignores each other before the player first enters
        // the zone.
        passThrough(p);
    }
}

void TeddyFalls::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.compareTag("Player")) {
        passThrough(&o);
    } else if (o.compareTag("resetfloor")) {
        // The body is moved, not this zone's own object. Only its position is written, and without
        // a reset point it stays where it is.
        if (engine::GameObject* body = ParentObject.get(); body && objectResetPos.get())
            body->transform().setPosition(objectResetPos.get()->position());
    }
}

// The body must not be null, as it is used unchecked. Without a collider on the teddy or a
// controller on the body, nothing changes.
void TeddyFalls::passThrough(engine::GameObject* body) {
    engine::Collider* teddy = firstCollider(ParentObject.get());
    auto* controller = body->getComponent<engine::CharacterController>();
    if (teddy && controller) ignoreCollisions(world(), teddy, &controller->gameObject());
}

void TeddyFalls::describe(engine::ClassInfo<TeddyFalls>& c) {
    FIELD(c, objectResetPos).optional();  // found when it starts
    FIELD(c, ParentObject);
    FIELD(c, player).optional();  // found when it starts
}

}  // namespace game
