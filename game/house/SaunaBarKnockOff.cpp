/*
 * Reacts to a collider tagged "bomdestroyer" entering the trigger: the bar is handed over to
 * physics, the chase record is told, and a routine destroys the bar after a delay.
 */
#include "game/house/SaunaBarKnockOff.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"

namespace game {

void SaunaBarKnockOff::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("bomdestroyer")) return;
    gameObject().setTag("Untagged");
    // Once it is not kinematic, the body answers to forces and contacts, which is what lets the
    // bar drop.
    if (auto* body = gameObject().getComponent<engine::RigidBody>()) body->setKinematic(false);
    if (ChaseRecord* brain = hexla.get()) brain->saunaBarKnockedOff();
    // Nothing here clears the flag again, so a later hit makes no second knock.
    if (!soundPlaying) {
        soundPlaying = true;
        Source(&gameObject()).playOneShot(taBortPlanka);
    }
    startRoutine(destroyPlank());
}

engine::Routine SaunaBarKnockOff::destroyPlank() {
    co_await engine::wait(kGoneAfter);
    world().destroy(&gameObject());
}

void SaunaBarKnockOff::describe(engine::ClassInfo<SaunaBarKnockOff>& c) {
    FIELD(c, taBortPlanka);
    FIELD(c, soundPlaying);
    FIELD(c, hexla);
    METHOD(c, destroyPlank);
}

}  // namespace game
