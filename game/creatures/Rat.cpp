/*
 * Drives a rat by two clocks: `timer` counts up to the next draw of a destination, and `Waittimer`
 * counts the pause that follows a draw. Each `update` advances one of them, draws when due, and
 * then compares the agent's velocity with `ratS` and `ratR`, so that the run and stop reactions
 * fire once per change. A stop pushes `timer` past its limit, which brings on the next draw and
 * closes the loop.
 */
#include "game/creatures/Rat.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void Rat::onEnable() {
    navAgent.reset(gameObject().getComponent<engine::NavMeshAgent>());
    // Once `start` has drawn a limit, enabling the rat again makes the two equal, so the next
    // update draws a place at once.
    timer = wanderTimer;
}

void Rat::start() {
    if (engine::Animator* a = ratAnim.get()) a->play("Idle");
    setSpeed(kRunSpeed);
    wanderTimer = drawWanderTime(world());
    if (engine::Animator* a = ratAnim.get()) ratAnim.reset(a->gameObject().getComponent<engine::Animator>());
    // With both flags down, the first update calls whichever of `ratRunning` and `ratStopped`
    // fits.
    ratS = ratR = false;
}

void Rat::update(float dt) {
    if (!wait) timer += dt;
    if (wait) {
        Waittimer += dt;
        setSpeed(0);
        if (Waittimer >= waitingTimer) {
            wait = false;
            Waittimer = 0;
            setSpeed(kRunSpeed);
        }
    }
    // Tested during a wait too: a run cut short by its limit comes to rest after the draw,
    // `ratStopped` sets `timer` to 50, and a second draw can follow while `Waittimer` keeps
    // counting.
    if (timer >= wanderTimer) {
        if (engine::NavMeshAgent* a = navAgent.get(); a && a->isActiveAndEnabled())
            a->setDestination(RandomNavSphere(world(), transform().position(), wanderRadius, engine::kAllNavAreas));
        timer = 0;
        wait = true;
        wanderTimer = drawWanderTime(world());
    }
    engine::NavMeshAgent* a = navAgent.get();
    // A missing agent counts as standing still.
    bool moving = a && a->velocity() != engine::Vec3(0);
    if (moving && !ratR) {
        ratR = true;
        ratS = false;
        ratRunning();
    } else if (!moving && !ratS) {
        ratS = true;
        ratR = false;
        ratStopped();
    }
}

void Rat::shotAt() {
    startled();
    getShoot();
}

void Rat::getShoot() { Source(&gameObject()).playOneShot(ratNoise); }

void Rat::ratRunning() {
    setSpeed(kRunSpeed);
    if (engine::Animator* a = ratAnim.get()) a->play("Run");
    if (engine::BoxCollider* b = boxCol.get()) b->setEnabled(false);
}

void Rat::ratStopped() {
    setSpeed(0);
    if (engine::Animator* a = ratAnim.get()) a->play("Idle");
    timer = kStopped;
    if (engine::BoxCollider* b = boxCol.get()) b->setEnabled(true);
}

void Rat::setSpeed(float s) {
    if (engine::NavMeshAgent* a = navAgent.get()) a->speed = s;
}

engine::Vec3 Rat::RandomNavSphere(engine::World& w, engine::Vec3 origin, float distance, uint32_t areaMask) {
    engine::Random& rng = w.random();
    engine::Vec3 inBall;
    // Points of the cube are drawn until one lies in the unit ball, which spreads them evenly
    // through it: (1, 1, 0) has squared length 2 and is drawn again, (0.5, 0.5, 0.5) has 0.75 and
    // is kept.
    do {
        inBall = {rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f), rng.range(-1.0f, 1.0f)};
    } while (engine::sqrMagnitude(inBall) > 1.0f);
    engine::NavHit hit;
    // A world without a navigation system also falls through to `origin`.
    auto* nav = w.system<engine::Navigation>();
    if (nav && nav->samplePosition(origin + inBall * distance, distance, hit, areaMask)) return hit.position;
    return origin;
}

float Rat::drawWanderTime(engine::World& w) { return static_cast<float>(w.random().range(10, 30)); }

void Rat::describe(engine::ClassInfo<Rat>& c) {
    FIELD(c, wanderRadius);
    FIELD(c, wanderTimer);
    FIELD(c, waitingTimer);
    FIELD(c, ratAnim);
    FIELD(c, targetPoint).optional();
    FIELD(c, navAgent).optional();  // taken from the rat's own object
    FIELD(c, timer);
    FIELD(c, Waittimer);
    FIELD(c, wait);
    FIELD(c, distanceWaypoint);
    FIELD(c, ratS);
    FIELD(c, ratR);
    FIELD(c, ratNoise);
    FIELD(c, boxCol);
    METHOD(c, getShoot);
    METHOD(c, ratRunning);
    METHOD(c, ratStopped);
}

}  // namespace game
