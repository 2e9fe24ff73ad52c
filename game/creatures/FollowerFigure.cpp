/*
 * Drives a navigating creature through one ordered pass per frame: freeze and hurt gates,
 * distances, looks, fading knowledge, then engaging, patrolling, destination and rays. The steps
 * talk to each other through shared flags and timers, so their order matters: the rays come late
 * and write what the next pass decides on. `seePlayer` splits the behaviour: while it is set the
 * player is the target, and once it runs out routines wait and send the figure back to its
 * waypoints. Those routines run beside the pass and write the same flags, target and agent speed.
 */
#include "game/creatures/FollowerFigure.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/turning.h"
#include "game/creatures/ManiacBreath.h"
#include "game/creatures/ManiacScream.h"

namespace game {

namespace {
using Nav = engine::Ref<engine::Transform> FollowerFigure::*;
// Member pointers let a number reach the separate fields. Waypoint n sits at index n - 1, so the
// order here must follow the numbering.
constexpr Nav kNavs[19] = {
    &FollowerFigure::nav1,  &FollowerFigure::nav2,  &FollowerFigure::nav3,  &FollowerFigure::nav4,
    &FollowerFigure::nav5,  &FollowerFigure::nav6,  &FollowerFigure::nav7,  &FollowerFigure::nav8,
    &FollowerFigure::nav9,  &FollowerFigure::nav10, &FollowerFigure::nav11, &FollowerFigure::nav12,
    &FollowerFigure::nav13, &FollowerFigure::nav14, &FollowerFigure::nav15, &FollowerFigure::nav16,
    &FollowerFigure::nav17, &FollowerFigure::nav18, &FollowerFigure::nav19};

engine::Transform* named(engine::World& w, int n) {
    engine::GameObject* o = w.find("Nav" + std::to_string(n));
    return o ? &o->transform() : nullptr;
}
}  // namespace

engine::Transform* FollowerFigure::waypoint(int n) const {
    // The bounds keep the index n - 1 within 0 to 18.
    if (n < 1 || n > 19) return nullptr;
    return (this->*kNavs[n - 1]).get();
}

int FollowerFigure::waypointAfterAttack(int draw) {
    // The halving rule would turn 39 into (39 + 1) / 2 = 20, past the last waypoint, and 38 into
    // 19. The 0 returned for 38 makes setTargetTo keep the present target. Other draws are halved
    // as usual: 12 gives 6.
    if (draw == 37 || draw == 39) return 19;
    if (draw == 38) return 0;
    return waypointOfDraw(draw);
}

bool FollowerFigure::moving() const {
    // The comparison with zero is exact, so the slightest drift of the agent counts as walking.
    engine::Vec3 v = agent_.velocity();
    return v.x != 0 || v.y != 0 || v.z != 0;
}

void FollowerFigure::setAgentSpeed(float s) const { agent_.setSpeed(s); }

// A waypoint the scene lacks leaves the target as it was: the figure walks on where it went.
void FollowerFigure::setTargetTo(int n) {
    // Numbers below 1 skip the search. The name is looked up in the world rather than in the nav
    // fields, so start can call this before it has filled them.
    if (engine::Transform* t = n >= 1 ? named(world(), n) : nullptr) target = t;
}

void FollowerFigure::start() {
    // Its own agent first: the look below asks whether it moves.
    if (auto* own = gameObject().getComponent<engine::NavMeshAgent>()) navComponent = own;
    // The three parts are bound before the first clip, sound or question about velocity that uses
    // them.
    agent_.bind(&gameObject());
    body_.bind(animationHolder.get());
    steps_.bind(&gameObject());

    steps_.setClip(maniacFootstepsWalk);
    steps_.play();
    // Were this false, the first pass without knowledge of the player would run the loss branch of
    // destination(). The waypoint clock also draws only while it is true.
    stopFollow = true;

    number = static_cast<float>(world().random().range(1, 39));
    // Neighbouring draws share a waypoint: 5 and 6 both give 3.
    setTargetTo(waypointOfDraw(static_cast<int>(number)));

    Clips(monsterHeadAnim.get()).play("ManiacHeadAnim");
    body_.setSpeed("Walk", 1.4f);
    if (moving()) body_.crossFade("Walk");

    // This is already past the 10 s wait. In the first pass that reaches waypointClock, a
    // patrolling figure within 7 m of its target draws a new waypoint at once; either way the
    // clock is then cleared and stopped.
    timer = 15;
    if (engine::GameObject* p = world().find("Player")) player = &p->transform();
    // Replaces whatever the scene put in the fields, with nullptr where no object has the name.
    for (int n = 1; n <= 19; ++n) this->*kNavs[n - 1] = named(world(), n);
    StucktimerOnOff = true;
    if (ManiacBreath* b = breathSoundHolder.get()) b->maniacBreathSlow();
}

// Setting FollowPlayer as well holds off the 40 s guard at the end of update. The timer is left
// alone, so the knowledge lasts for what playerVisibleTimer still holds.
void FollowerFigure::toldWherePlayerIs() { seePlayer = FollowPlayer = true; }

// The figure's look and steps as it stands or walks.
void FollowerFigure::look(const SoundClip& clip) {
    // The steps are started without a look at footstepPlaying, so this suits a change of state
    // rather than a call each frame. Setting the flag keeps update from starting them again.
    if (moving()) {
        body_.setSpeed("Walk", 1.4f);
        body_.crossFade("Walk");
        steps_.setClip(clip);
        steps_.play();
        footstepPlaying = true;
    } else {
        body_.crossFade("idle");
        steps_.stop();
        footstepPlaying = false;
    }
}

void FollowerFigure::update(float dt) {
    // 1. Frozen.
    if (monsterIsFreezed && !disableMonster) {
        // A latch: the speeds are zeroed and the breath is told once, while the later return keeps
        // a frozen figure idle on the following frames.
        disableMonster = true;
        setAgentSpeed(0);
        body_.setSpeed("attack", 0);
        body_.setSpeed("Walk", 0);
        if (ManiacBreath* b = breathSoundHolder.get()) b->maniafreezed();
        log("NOS!!!");
    }
    // 2. Hurt: it stands, its hand harmless, for `timerCount2`.
    if (monsterHurt) {
        engine::Collider* hand = firstCollider(monsterHand.get());
        // Exactly 2 marks the first frame of a hurt, before any time is taken off, and the refill
        // below arms it again. The scene's starting value must therefore be exactly 2 for the
        // first hurt to play its clip.
        if (!monsterIsFreezed && timerCount2 == 2) {
            body_.crossFade("hurt");
            if (hand) hand->setEnabled(false);
        }
        // Repeated each frame because a routine begun earlier may set the walking speed meanwhile.
        // The end of the hurt does not restore the speed; followPlayer, newNav or
        // randomNavAfterAttack does.
        setAgentSpeed(0);
        timerCount2 -= dt;
        if (timerCount2 < 0) {
            monsterHurt = false;
            if (hand) hand->setEnabled(true);
            timerCount2 = 2;
        }
        return;
    }
    // 3.
    if (monsterIsFreezed) return;
    // 4. The agent turns the figure as it walks.
    engine::Vec3 at = transform().position();
    // When a reference yields nothing, the last measured distance stands.
    if (engine::Transform* p = player.get()) distance = engine::distance(at, p->position());
    if (engine::Transform* t = target.get()) distanceWaypoint = engine::distance(at, t->position());
    // 5. Look and footsteps.
    if (moving()) {
        maniacMoving = true;
        body_.setSpeed("Walk", 1.4f);
        body_.crossFade("Walk");
        // The flag starts the clip once per spell of walking instead of every frame; stopFollow at
        // that moment picks the clip.
        if (!footstepPlaying) {
            footstepPlaying = true;
            steps_.setClip(stopFollow ? maniacFootstepsWalk : maniacFootstepsFollow);
            steps_.play();
        }
    } else {
        maniacMoving = false;
        body_.crossFade("idle");
        if (footstepPlaying) {
            footstepPlaying = false;
            steps_.stop();
        }
    }
    // 6.
    setActive(maniacHandSmash, seePlayer);
    // 7. What it knows of the player fades unless its eye refreshes it.
    if (seePlayer && !attackingPlayer) {
        // An attacking figure does not forget. When the time runs out the timer is refilled to 10
        // s, ready for the next time the figure is told.
        playerVisibleTimer -= dt;
        if (playerVisibleTimer <= 0) {
            seePlayer = false;
            log("Timer på 0");
            playerVisibleTimer = kKnowFor;
        }
    }
    // 8.
    engage();
    // 9.
    waypointClock(dt);
    // 10.
    destination();
    // 11, 12.
    eyeRay();
    doorRay(dt);
    // 13. Close to the player it has lost sight of, it turns to where it last went.
    if (seePlayer && !PlayerVisible && distance < attackRange) {
        // As seePlayer is set, destination() has made the player the target earlier in this pass.
        if (engine::Transform* t = target.get()) {
            engine::Quat toward = engine::lookRotation(t->position() - transform().position());
            // The factor is a share of the remaining turn: at the default 0.1 and a frame of 0.02
            // s it is 0.002, a very slow turn.
            transform().setRotation(slerpClamped(transform().rotation(), toward, RobotRotatespeed * dt));
        }
        agent_.setStoppingDistance(kCloseStop);
    }
    // 14. A figure that has not followed anyone for 40 s walks on to a waypoint of chance.
    if (StucktimerOnOff) {
        // The clock also counts while the figure follows; only the act is held back. If
        // FollowPlayer drops when more than 40 s have gathered, the guard fires in that pass.
        Stucktimer += dt;
        if (Stucktimer > 40 && !FollowPlayer) {
            Stucktimer = 0;
            startRoutine(randomNavAfterAttack());
        }
    }
}

// Chooses between striking and following, using the PlayerVisible left by the previous pass. In
// the open, with the default ranges of 4 and 10, a known player at 3 m is struck at unless
// seeLockerDoor is set, one at 7 m is followed, and one at 12 m gets neither. While the player
// hides, the eye ray decides: unseen, the figure closes in without striking; seen within
// attackRange, it strikes.
void FollowerFigure::engage() {
    // Runs on every pass that finds the player in reach, starting the routine each time.
    // attackingPlayer then stops the fading of knowledge and the drawing of waypoints until
    // something clears it.
    auto strike = [this] {
        attackingPlayer = true;
        target = player;
        startRoutine(attackPlayer());
    };
    if (!playerHiding) {
        reduseraTimerHiding = false;
        if (seePlayer && distance < attackRange && !seeLockerDoor) {
            strike();
            stopHittingPlayer = false;
        } else if (seePlayer && distance > attackRange && distance < seeRange) {
            attackingPlayer = false;
            followPlayer();
            // Starts the steps once as following begins; followPlayer has just set their clip.
            if (!FollowPlayer) {
                FollowPlayer = true;
                steps_.play();
            }
        }
        return;
    }
    // The player hides in a wardrobe: it knows for 4 s at most unless its eye sees the player.
    if (!reduseraTimerHiding && playerVisibleTimer > kKnowWhileHiding) {
        // The cut happens once per hiding: 9 s drops to 4 s, while 3 s stays and leaves the flag
        // unset. After the cut, an eye ray that hits the player can still refill the full 10 s.
        reduseraTimerHiding = true;
        playerVisibleTimer = kKnowWhileHiding;
    }
    if (!seePlayer) {
        if (!PlayerVisible) {
            if (seeLockerDoor) stopHittingPlayer = true;
            attackingPlayer = false;
        }
    } else if (!PlayerVisible) {
        attackingPlayer = false;
        followPlayer();
        if (ManiacSeeLocker) {
            ManiacOpenLocker = true;
            log("Står vid skåpet");
        } else {
            stopHittingPlayer = true;
        }
    } else if (distance >= attackRange) {
        // No follow call is needed here: destination() keeps the chase going within seeRange
        // unless a strike is on.
        if (seeLockerDoor) stopHittingPlayer = true;
    } else {
        // Cleared before the strike because attackPlayer reads it to choose between hitting and
        // merely standing.
        stopHittingPlayer = false;
        strike();
    }
}

void FollowerFigure::waypointClock(float dt) {
    // The clock starts once the figure is within 7 m of its target, counts 10 s, then stops at 0
    // until the figure is near a target again.
    if (!timerStop && timerOnOff) timer += dt;
    if (distanceWaypoint < 7 && !attackingPlayer && stopFollow) {
        timerOnOff = true;
        randomNav();
    }
    // The reset must follow randomNav, which draws a new waypoint only when it finds the clock
    // running and at 10 or more.
    if (timer >= 10) {
        timerOnOff = false;
        timer = 0;
    }
}

void FollowerFigure::destination() {
    // The agent gets the target as it stands now; a switch to the player further down reaches it
    // in the next pass.
    if (engine::Transform* t = target.get()) agent_.setDestination(t->position());
    if (!seePlayer) {
        // waypointStop is true while the arrival look is still owed. It turns false on arrival
        // under 3 m and true again on leaving, so each look is given once per visit.
        if (distanceWaypoint < 3 && timerOnOff && waypointStop) {
            log("15");
            look(maniacFootstepsWalk);
            waypointStop = false;
        } else if (distanceWaypoint > 3 && !timerOnOff && !waypointStop) {
            look(maniacFootstepsWalk);
            waypointStop = true;
        }
        // A false stopFollow means it was following, and setting it here makes this run once per
        // loss. The routine waits 5 s, then starts another that waits 10 s before setting the
        // walking speed: 15 s of standing, unless the waypoint clock or renewed knowledge of the
        // player ends it sooner.
        if (!stopFollow) {
            // It has lost the player: it stands, then goes back to its rounds.
            startRoutine(stopfollowPlayer());
            stopFollow = true;
            body_.crossFade("idle");
            steps_.stop();
            setAgentSpeed(0);
            FollowPlayer = false;
        }
        return;
    }
    // Beyond seeRange the player becomes the target as well, but speed and stopFollow stay as they
    // were.
    target = player;
    if (distance < seeRange) {
        stopFollow = false;
        if (!attackingPlayer) followPlayer();
    }
}

void FollowerFigure::eyeRay() {
    engine::GameObject* eye = yellowRay1.get();
    Hit hit;
    // A ray that hits nothing leaves PlayerVisible at its last value.
    if (!eye || !raycast(world(), eye->transform().position(), eye->transform().forward(), yellowRayLenght, hit))
        return;
    // The ray refreshes knowledge but never creates it: until something else sets seePlayer, a hit
    // on the player changes nothing.
    if (!seePlayer) return;
    if (hit.object->compareTag("Player")) {
        DoorClosedVisible = DoorOpenVisible = false;
        PlayerVisible = true;
        playerVisibleTimer = kKnowFor;
    } else {
        PlayerVisible = false;
    }
}

void FollowerFigure::waitAtDoor(engine::GameObject& door, std::string_view openClip, float dt) {
    // The time runs only on passes in which the door ray hits such a door.
    seeClosedDoorTimer -= dt;
    if (!moving()) body_.play("idle");
    if (seeClosedDoorTimer >= 0) return;
    Clips(&door).play(openClip);
    body_.crossFade("idle");
    steps_.stop();
    // On its rounds the figure waits 3 s again for the next opening. While following, the timer
    // stays below zero and further closed doors open at once, until doorRay refills it.
    if (stopFollow) seeClosedDoorTimer = 3;
}

void FollowerFigure::waitAtWardrobe(engine::GameObject& door, bool front, float dt) {
    seeClosedGarderobDoorTimer -= dt;
    if (!moving()) body_.play("idle");
    if (seeClosedGarderobDoorTimer >= 0) return;
    // Refilled at every opening, so a wardrobe door that stays in the ray with its tag is played
    // again every 3 s.
    seeClosedGarderobDoorTimer = 3;
    if (front) {
        Clips(&door).play("VgarderobDoorOpen");
    } else {
        log("See garderobDoor");
        log("See Closed Door");
        log("Öppnar flera ggr!!!");
        Clips(&door).play("HgarderobDoorOpen");
    }
    body_.crossFade("idle");
    steps_.stop();
}

// The tag and seePlayer pick the case: "doorClosed" counts either way, "doorLeftClosed" only
// without knowledge of the player, the wardrobe tags only with it. Any other hit while it knows of
// the player refills the door wait, and a miss leaves both timers alone.
void FollowerFigure::doorRay(float dt) {
    engine::GameObject* ray = yellowRay2.get();
    Hit hit;
    if (!ray || !raycast(world(), ray->transform().position(), ray->transform().forward(), kDoorRay, hit)) return;
    engine::GameObject& door = *hit.object;
    if (door.compareTag("doorClosed")) {
        waitAtDoor(door, "InnerdoorOpen", dt);
    } else if (door.compareTag("doorLeftClosed") && !seePlayer) {
        waitAtDoor(door, "InnerdoorLeftOpen", dt);
    } else if ((door.compareTag("garderobDoorV") || door.compareTag("garderobDoorH")) && seePlayer) {
        waitAtWardrobe(door, door.compareTag("garderobDoorV"), dt);
    } else if (seePlayer) {
        seeClosedDoorTimer = 3;
    }
}

// Sets the running state but not the target. engage() and destination() can both call it in one
// pass, so it must bear repetition; maniacSeePlayer keeps the breath and scream to one call until
// stopfollowPlayer clears it.
void FollowerFigure::followPlayer() {
    if (frozen()) return;
    if (!maniacSeePlayer) {
        maniacSeePlayer = true;
        if (ManiacBreath* b = breathSoundHolder.get()) b->maniacBreathFast();
        if (ManiacScream* s = screamSoundHolder.get()) s->maniacSeePlayer();
    }
    steps_.setClip(maniacFootstepsFollow);
    agent_.setStoppingDistance(kCloseStop);
    setAgentSpeed(kFollowSpeed);
    if (moving()) {
        // Replaces the 1.4 that update sets earlier in the same pass.
        body_.setSpeed("Walk", 2.0f);
        body_.crossFade("Walk");
    } else {
        body_.crossFade("idle");
        steps_.stop();
    }
    startHittingPlayer = false;
}

void FollowerFigure::randomNav() {
    if (frozen() || !timerOnOff) return;
    waypointWaitTime = true;
    if (timer < 10) return;
    setAgentSpeed(0);
    look(maniacFootstepsWalk);
    // This draw is the waypoint number itself, not halved as in start: 5 means "Nav5" here but
    // "Nav3" there.
    number = static_cast<float>(world().random().range(1, 8));
    newNav();
}

void FollowerFigure::newNav() {
    setAgentSpeed(kWalkSpeed);
    waypointWaitTime = false;
    // Uses the number stored by the last draw; a waypoint the scene lacks keeps the old target,
    // though the walking speed is set all the same.
    if (engine::Transform* t = waypoint(static_cast<int>(number))) target = t;
}

engine::Routine FollowerFigure::attackPlayer() {
    if (frozen()) co_return;
    FollowPlayer = false;
    if (!stopHittingPlayer) {
        body_.setSpeed("attack", 1.2f);
        body_.crossFade("attack");
        // The agent keeps its speed for this half second of the swing and is halted only
        // afterwards.
        co_await engine::wait(0.5f);
        steps_.stop();
        startHittingPlayer = true;
        setAgentSpeed(0);
    } else {
        startHittingPlayer = false;
        steps_.stop();
        setAgentSpeed(0);
    }
}

engine::Routine FollowerFigure::stopfollowPlayer() {
    if (frozen()) co_return;
    // The breath slows only if a chase had quickened it, and clearing the flag lets the next chase
    // sound again.
    if (maniacSeePlayer) {
        maniacSeePlayer = false;
        if (ManiacBreath* b = breathSoundHolder.get()) b->maniacBreathSlow();
    }
    timerStop = false;
    waypointWaitTime = true;
    co_await engine::wait(5.0f);
    startRoutine(randomNavAfterAttack());
    FollowPlayer = false;
}

engine::Routine FollowerFigure::randomNavAfterAttack() {
    if (frozen()) co_return;
    FollowPlayer = false;
    stopFollow = true;
    number = static_cast<float>(world().random().range(1, 40));
    setTargetTo(waypointAfterAttack(static_cast<int>(number)));
    // The target changes before the wait and the speed after it, so a halted figure stands for 10
    // s before it sets off.
    co_await engine::wait(10.0f);
    setAgentSpeed(kWalkSpeed);
    look(maniacFootstepsWalk);
    // Lets knowledge fade and waypoints be drawn again after a strike.
    attackingPlayer = false;
    log("Now Move On!!");
    Stucktimer = 0;
}

engine::Routine FollowerFigure::stopAndAttack() {
    co_await engine::wait(3.0f);
    // A routine whose 3 s end during another's 6 s hold gives up without turning.
    if (stopAndAttackPlayer) co_return;
    if (engine::Transform* t = target.get()) {
        engine::Transform& me = transform();
        // Here RobotRotatespeed counts as degrees per second, whereas update uses it as a share of
        // the turn.
        float step = glm::radians(RobotRotatespeed * world().time().deltaTime);
        me.setRotation(engine::lookRotation(rotateTowards(me.forward(), t->position() - me.position(), step)));
    }
    stopAndAttackPlayer = true;
    co_await engine::wait(6.0f);
    stopAndAttackPlayer = false;
}

engine::Routine FollowerFigure::afterFollow() {
    co_await engine::wait(8.0f);
    log("Now Move On!!");
}

void FollowerFigure::describe(engine::ClassInfo<FollowerFigure>& c) {
    FIELD(c, myTransform).optional();
    FIELD(c, oriska).optional();
    FIELD(c, oriskaBody).optional();
    FIELD(c, target).optional();
    // The registered names "nav1" to "nav19" come from the same table that waypoint() reads.
    for (int n = 1; n <= 19; ++n) c.field("nav" + std::to_string(n), kNavs[n - 1]).optional();
    FIELD(c, player).optional();
    FIELD(c, navComponent);
    FIELD(c, timerOnOff);
    FIELD(c, timerStop);
    FIELD(c, seePlayer);
    FIELD(c, attackingPlayer);
    FIELD(c, FollowPlayer);
    FIELD(c, stopFollow);
    FIELD(c, robotdead);
    FIELD(c, playerHiding);
    FIELD(c, monsterSearch);
    FIELD(c, waypointWaitTime);
    FIELD(c, breakDoor);
    FIELD(c, startHittingPlayer);
    FIELD(c, stopHittingPlayer);
    FIELD(c, PlayerVisible);
    FIELD(c, DoorOpenVisible);
    FIELD(c, DoorClosedVisible);
    FIELD(c, garderobVisible);
    FIELD(c, stopAndAttackPlayer);
    FIELD(c, oriskaActive);
    FIELD(c, waypointStop);
    FIELD(c, huntingPlayer);
    FIELD(c, timer);
    FIELD(c, Stucktimer);
    FIELD(c, StucktimerOnOff);
    FIELD(c, Huntingtimer);
    FIELD(c, HuntingtimerOn);
    FIELD(c, number);
    FIELD(c, numberRoar);
    // These are the four clips the code above plays on the body.
    FIELD(c, animationHolder).plays({"Walk", "idle", "attack", "hurt"});
    FIELD(c, damping);
    FIELD(c, damp);
    FIELD(c, rotationSpeed);
    FIELD(c, seeRange);
    FIELD(c, attackRange);
    FIELD(c, stopFollowRange);
    FIELD(c, distance);
    FIELD(c, distanceWaypoint);
    FIELD(c, soundEffectPlay);
    FIELD(c, RobotRotatespeed);
    FIELD(c, robotEyes).optional();
    FIELD(c, yellowRay1);
    FIELD(c, yellowRay2);
    FIELD(c, RedRay).optional();
    FIELD(c, monsterAnimHandDoor).optional();
    FIELD(c, roboteyeBack).optional();
    FIELD(c, monsterHeadAnim).plays({"ManiacHeadAnim"});
    FIELD(c, followSoundHolder).optional();
    FIELD(c, roarSoundHolder).optional();
    FIELD(c, FootstepSoundHolder).optional();
    FIELD(c, BreathingSoundHolder).optional();
    FIELD(c, musicHolder).optional();
    FIELD(c, HuntmusicHolder).optional();
    FIELD(c, PlayerDead);
    FIELD(c, ManiacSeeLocker);
    FIELD(c, ManiacOpenLocker);
    FIELD(c, seeLockerDoor);
    FIELD(c, seeSmashDoor);
    FIELD(c, LockerButtons).optional();
    FIELD(c, playerVisibleTimer);
    FIELD(c, yellowRayLenght);
    FIELD(c, maniacHandSmash).optional();
    FIELD(c, reduseraTimerHiding);
    FIELD(c, soundeffectsHolder).optional();
    FIELD(c, maniacFootstepsWalk);
    FIELD(c, maniacFootstepsFollow);
    FIELD(c, maniacSeePlayer);
    FIELD(c, breathSoundHolder);
    FIELD(c, screamSoundHolder);
    FIELD(c, maniacMoving);
    FIELD(c, footstepPlaying);
    FIELD(c, seeOpenDoorTimer);
    FIELD(c, seeClosedDoorTimer);
    FIELD(c, seeClosedGarderobDoorTimer);
    FIELD(c, monsterHurt);
    FIELD(c, monsterHand).optional();
    FIELD(c, timerCount2);
    FIELD(c, monsterIsFreezed);
    FIELD(c, disableMonster);
    FIELD(c, gameController).optional();
    METHOD(c, followPlayer);
    METHOD(c, newNav);
    METHOD(c, randomNav);
    // This method and the next have empty bodies, so a call to either does nothing.
    METHOD(c, letMomSwing);
    METHOD(c, playerStillHiding);
}

}  // namespace game
