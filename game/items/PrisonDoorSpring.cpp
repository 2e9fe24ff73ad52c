/*
 * Waits for the "sprintAnim" clip to play, then starts a single routine that releases the object
 * to physics and later destroys it.
 */
#include "game/items/PrisonDoorSpring.h"

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"  // before rigid_body.h, which uses RigidBody before declaring it
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"

namespace game {

void PrisonDoorSpring::update(float) {
    if (sprintGone) return;
    auto* anim = gameObject().getComponent<engine::Animation>();
    if (!anim || !anim->isPlaying("sprintAnim")) return;
    // Without this flag, each further frame of the clip would start another routine.
    sprintGone = true;
    startRoutine(sprintTimer());
}

engine::Routine PrisonDoorSpring::sprintTimer() {
    co_await engine::wait(1.0f);
    // A kinematic body is not moved by forces, so this has to be off for the object to fall.
    if (auto* body = gameObject().getComponent<engine::RigidBody>()) body->setKinematic(false);
    if (auto* glint = sparcle1.get()) glint->setActive(false);
    co_await engine::wait(5.0f);
    // Comes 6 s after the routine starts: 1 s, then 5 s.
    world().destroy(&gameObject());
}

void PrisonDoorSpring::describe(engine::ClassInfo<PrisonDoorSpring>& c) {
    FIELD(c, sprintGone);
    FIELD(c, sparcle1);
    METHOD(c, sprintTimer);
}

}  // namespace game
