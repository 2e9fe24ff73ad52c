/*
 * Runs Hexla's patrol, hearing, searching and day resets on top of a navigation agent and a set of
 * clips. fixedUpdate is the centre: it calls the sections in a fixed order, and they pass results
 * to each other through member flags and timers, not through return values. A drawn number leads
 * to a waypoint, the waypoint becomes the target, and arrival starts a wait or a search that ends
 * in a new draw. Heard noises replace the target with a marker object. start() must run first,
 * because it binds the agent and the clips.
 */
#include "game/enemies/EnemyAIHexla.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/enemies/HexlaFootstep.h"
#include "game/enemies/HexlaSounds.h"
#include "game/enemies/fadeUpDownHexlaHunt.h"
#include "game/enemies/fadeUpDownTeddyMusic.h"
#include "game/enemies/spiderControll.h"
#include "game/flow/playerCaught.h"
#include "game/house/ClipHolder.h"
#include "game/house/furnitureControlls.h"
#include "game/house/soundEffects.h"
#include "game/player/playerCrawl.h"

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {
// Markers are recognised by exact object name. The first stands for a noise made by an object, the
// second for one made by the player; noiseTargets looks them up and destinationAndArrival compares
// the target's name with them.
constexpr const char* kMarker = "TempNavObjects(Clone)";
constexpr const char* kPlayerMarker = "TempNav(Clone)";
constexpr const char* kPlayerMarkerOld = "TempNav(Clone)Old";
// At this difficulty value the door ray is skipped and no bear trap is dropped after a search.
constexpr int kPractice = 4;

void show(const engine::Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}
}  // namespace

// ---------------------------------------------------------------- helpers

int EnemyAIHexla::difficulty() const { return world().settings().getInt("DiffData"); }
bool EnemyAIHexla::nightmare() const { return world().settings().getInt("NightMareOnOff") == 1; }

// The comparison with zero is exact, so even the slightest drift counts as moving.
bool EnemyAIHexla::agentStill() const { return agent.velocity() == Vec3(0); }

void EnemyAIHexla::playClip(std::string_view clip) { clips.crossFade(clip); }

void EnemyAIHexla::playMovingClip() { playClip(agentStill() ? "idle" : "Walk"); }

// The draw is stored as a float and cast back to int before waypointOfDraw turns it into a
// waypoint number.
void EnemyAIHexla::drawNumber() { number = static_cast<float>(world().random().range(1, 33)); }

// Without a target the answer is false for any name.
bool EnemyAIHexla::targetNamed(std::string_view name) const {
    Transform* t = target.get();
    return t && t->gameObject().name() == name;
}

fadeUpDownHexlaHunt* EnemyAIHexla::huntMusic() const { return HexlaHuntMusicHolder.get(); }

// The component is looked up on the player's object at each call, and the result is null while no
// player is known.
playerCaught* EnemyAIHexla::capture() const {
    Transform* p = player.get();
    return p ? p->gameObject().getComponent<playerCaught>() : nullptr;
}

// Raises two flags on the capture component and does nothing when there is none.
void EnemyAIHexla::takePlayer() {
    if (playerCaught* c = capture()) {
        c->startFOV = true;
        c->hexlaTakePlayer = true;
    }
}

// Waypoints are numbered from 1, so 1 gives nav1 and 16 gives nav16, while 0 or 17 gives null. A
// slot whose object was not found gives null as well.
Transform* EnemyAIHexla::waypoint(int n) const {
    const engine::Ref<Transform>* navs[16] = {&nav1, &nav2,  &nav3,  &nav4,  &nav5,  &nav6,  &nav7,  &nav8,
                                              &nav9, &nav10, &nav11, &nav12, &nav13, &nav14, &nav15, &nav16};
    if (n < 1 || n > 16) return nullptr;
    return navs[n - 1]->get();
}

// Turns her forward direction towards a point by at most `maxRadians`, then looks along it.
void EnemyAIHexla::turnTowards(Vec3 point, float maxRadians) {
    Transform& t = transform();
    Vec3 want = engine::normalizeSafe(point - t.position());
    Vec3 have = t.forward();
    // A point at her own position has no direction, so she keeps the one she has.
    if (want == Vec3(0)) return;
    // Rounding can push the dot product of two unit vectors slightly past 1, for which acos has no
    // answer; the clamp prevents that.
    float angle = std::acos(std::clamp(glm::dot(have, want), -1.0f, 1.0f));
    Vec3 dir = want;
    // With a limit of 0.1, a point 0.5 radians off turns her by 0.1, and one 0.05 off is looked at
    // directly, so she does not overshoot.
    if (angle > maxRadians && angle > 1e-6f) {
        Vec3 axis = glm::cross(have, want);
        // When the point lies straight behind her the cross product vanishes and cannot be
        // normalised, so she turns about her own up axis.
        if (engine::sqrMagnitude(axis) < 1e-12f) axis = t.up();
        dir = glm::angleAxis(maxRadians, glm::normalize(axis)) * have;
    }
    t.setRotation(engine::lookRotation(dir));
}

// ---------------------------------------------------------------- start-up

void EnemyAIHexla::start() {
    // The agent and the clips are bound before anything else, since the speed set further down and
    // the later steps go through them.
    agent.bind(&gameObject());
    clips.bind(animationHolder.get());
    hitByPepperStart = freeze = hitByArrow = hitByGun = hitByCar = hitByPepper = false;
    show(hexlaLock, false);
    hexlaPepperReact = HexlaGonnaSmack = bastuKilled = hexlaStandBesideCar = playerInPrison = false;

    drawNumber();
    // The first target is looked up by name because the nav slots are filled further down. If the
    // object is missing, the target keeps the value it had.
    if (GameObject* w = world().find("Nav" + std::to_string(waypointOfDraw(static_cast<int>(number)))))
        target = &w->transform();

    navComponent = agent.get();
    // The player and the camera keep their earlier references when the lookup fails, unlike the
    // nav slots below, which become null.
    if (GameObject* p = world().find("Player")) player = &p->transform();
    if (GameObject* c = world().find("Main Camera")) playerPos = &c->transform();
    engine::Ref<Transform>* navs[16] = {&nav1, &nav2,  &nav3,  &nav4,  &nav5,  &nav6,  &nav7,  &nav8,
                                        &nav9, &nav10, &nav11, &nav12, &nav13, &nav14, &nav15, &nav16};
    for (int i = 0; i < 16; ++i) {
        GameObject* w = world().find("Nav" + std::to_string(i + 1));
        navs[i]->reset(w ? &w->transform() : nullptr);
    }

    // She begins at patrol speed. The values chosen below are used when she goes after a noise,
    // and the animation speed also in a chase.
    agent.setSpeed(kPatrolSpeed);
    // The stored numbers are not in order of speed: 1 is the slowest with 3.0, then 0 and 4 with
    // 4.3, 2 with 5.0, and 3 the fastest with 7.0.
    switch (difficulty()) {
        case 0:
            hexlasVarSpeed = 4.3f, hexlasAnimSpeed = 2.0f;
            break;
        case 1:
            hexlasVarSpeed = 3.0f, hexlasAnimSpeed = 1.5f;
            break;
        case 2:
            hexlasVarSpeed = 5.0f, hexlasAnimSpeed = 2.7f;
            break;
        case 3:
            hexlasVarSpeed = 7.0f, hexlasAnimSpeed = 3.3f;
            break;
        case 4:
            hexlasVarSpeed = 4.3f, hexlasAnimSpeed = 2.0f;
            break;
        default:
            break;  // an unknown stored value keeps the scene's speeds
    }
}

// ---------------------------------------------------------------- the step

void EnemyAIHexla::fixedUpdate(float dt) {
    // The order of the numbered sections is part of the behaviour, because later ones read or
    // override what earlier ones set in the same step.
    angerColour(dt);                    // 1
    if (!knockedOut()) measurements();  // 2
    // Once the player is caught, patrol, hunt and search stand still, while the catch test and the
    // last three sections go on.
    if (playerGetCaught) {              // 3: the caught gate skips to the catch test
        if (playerFallDeath) {
            agent.setSpeed(0);
            playClip("idle");
        }
    } else {
        // Covers a target that has become null, for instance when a noise marker was gone; she
        // then heads for the first waypoint.
        if (!knockedOut() && !target) target = nav1;                                 // 4
        // The clock does not advance during a chase, a look under a bed or a knock-out, so it
        // measures undisturbed patrol and search time.
        if (!hexlaIsFollow && !hexlaLookUnderBed && !knockedOut()) safetyClock(dt);  // 5
        knockoutStart();                                                             // 6
        standstillAndWalk();                                                         // 7
        destinationAndArrival();                                                     // 8
        waypointWait(dt);                                                            // 9
        huntStartAndLoss(dt);                                                        // 10
        searchClock(dt);                                                             // 11
        if (difficulty() != kPractice) doorRayStep(dt);                              // 12
        groundRay();
    }
    catchTest();                              // 13
    // Both conditions are read again after the catch test, so a change made earlier in the step
    // already counts here.
    if (!knockedOut() && !playerGetCaught) {  // 14
        hidingChecks(dt);
        noiseTargets();
        hidingPlaceTargets();
        HexlaDecisions();
    }
    turnToNearPlayer(dt);  // 15
    sauna(dt);             // 16
    pepperBlindness(dt);   // 17
}

void EnemyAIHexla::measurements() {
    Transform& t = transform();
    // She stays upright: the tilt the look-at of a catch gives is taken out again.
    engine::Quat q = t.rotation();
    // Drops the x part and scales the other three back to unit length. A rotation with all four
    // parts at 0.5 has n = 0.866 and ends with w, y and z at 0.577.
    q.x = 0;
    float n = std::sqrt(q.w * q.w + q.y * q.y + q.z * q.z);
    // If hardly anything remains besides x, dividing by n would fail, and the rotation is left as
    // it is.
    if (n > 1e-6f) t.setRotation(engine::Quat(q.w / n, 0, q.y / n, q.z / n));
    // Without a target the last measured distance stays in place.
    if (Transform* tg = target.get()) distanceWaypoint = engine::distance(t.position(), tg->position());
    Transform* eye = hexlaEye.get();
    Transform* pp = playerPos.get();
    // Measured from her eye to the camera that start() found, not between the two bodies.
    if (eye && pp) distance = engine::distance(pp->position(), eye->position());
}

// A way out when she cannot reach her target: after 80 seconds she forgets what she heard and
// draws a new waypoint. The clock starts over even if the player is the target, but then nothing
// else changes.
void EnemyAIHexla::safetyClock(float dt) {
    safeTimer += dt;
    if (safeTimer < 80) return;
    safeTimer = 0;
    if (targetNamed("Player")) return;
    // Cleared before newNav, which keeps the markers of a noise whose flag is still set.
    hexlaHearPlayer = hexlaHearObject = false;
    drawNumber();
    newNav();
}

// Sends her back on patrol with the number drawn last; the callers that want a different waypoint
// call drawNumber first. Markers of noises she no longer follows are removed on the way.
void EnemyAIHexla::newNav() {
    if (knockedOut()) return;
    droppingBeartrap = false;
    if (!hexlaHearPlayer) {
        if (GameObject* m = world().find(kPlayerMarker)) world().destroy(m);
        if (GameObject* m = world().find(kPlayerMarkerOld)) world().destroy(m);
    }
    if (!hexlaHearObject) {
        // The markers are first collected in NPoints and then destroyed in a second pass, each
        // reference being tested before use.
        NPoints.clear();
        for (GameObject* o : world().findAllWithTag("noiseobject")) NPoints.emplace_back(o);
        for (auto& p : NPoints)
            if (GameObject* o = p.get()) world().destroy(o);
        startRoutine(cleaning());
    }
    clips.setSpeed("Walk", kPatrolWalkSpeed);
    if (Transform* t = target.get()) agent.setDestination(t->position());
    agent.setSpeed(kPatrolSpeed);
    waypointWaitTime = false;
    safeTimer = 0;
    // The target is replaced last. The agent is sent to it when destinationAndArrival next runs.
    target = waypoint(waypointOfDraw(static_cast<int>(number)));
}

void EnemyAIHexla::standstillAndWalk() {
    bool still = agentStill();
    if (still && !knockedOut() && !hexlaLookUnderBed) {
        startWalk = false;
        HexlaMoving = false;
        // stopWalk lets the standing clip be chosen once for each stop. Without it the clip would
        // be faded in again at each step.
        if (!stopWalk) {
            stopWalk = true;
            // Attack, search and hunt keep their own clips, so neither the look nor the idle clip
            // is played over them.
            if (!attackingPlayer && !HexlaSearch && !huntPlayer)
                playClip(hexlaHearPlayer || hexlaHearObject ? "Look" : "idle");
        }
    }
    if (!still && !knockedOut() && !hexlaLookUnderBed && !playerGetCaught) {
        stopWalk = false;
        HexlaMoving = true;
        if (startWalk) return;
        // In a chase the walk is refreshed only while she sees the player; otherwise the clip and
        // its speed stay as they were.
        if (hexlaIsFollow) {
            if (seePlayer) {
                clips.setSpeed("Walk", hexlasAnimSpeed);
                playClip("Walk");
                agent.setStoppingDistance(2);
            }
        } else if (!hexlaSeeDoor && !hexlaSeeLockedDoor && !droppingBeartrap) {
            // Doors and trap dropping are excluded by the condition above, because patrol speed
            // set here would make her walk on while she should be stopped.
            clips.setSpeed("Walk", kPatrolWalkSpeed);
            playClip("Walk");
            agent.setSpeed(kPatrolSpeed);
        }
    }
}

void EnemyAIHexla::destinationAndArrival() {
    Transform* t = target.get();
    if (knockedOut() || !t || hexlaLookUnderBed) return;
    // Sent again at each step, so a target that moves or has just been replaced is followed.
    agent.setDestination(t->position());
    if (seePlayer || hexlaIsFollow || HexlaSearching) return;
    // A closed prison door counts as arrival at any distance. The two waypoint flags make the
    // arrival happen once; waypointWait sets them back for the next leg.
    if ((prisondoorClosed || distanceWaypoint < 5) && waypointStart && !waypointStop) {
        waypointStop = true;
        waypointStart = false;
        timer = 0;
        // The target's name decides what arrival means. A noise marker starts a search and the
        // delayed clean-up, the player's marker a search alone, and a plain waypoint leaves only
        // waypointStop set, which starts the wait.
        if (t->gameObject().name() == kMarker) {
            startTimerSearch = HexlaSearching = true;
            startRoutine(cleaning());
        } else if (t->gameObject().name() == kPlayerMarker) {
            startTimerSearch = HexlaSearching = true;
        }
    } else if (distanceWaypoint > 3 && !waypointStop) {
        // Arms the arrival test while she is more than 3 away. At a distance of 4 it is armed in
        // one step and, being below 5, met in the next.
        waypointStart = true;
    }
}

void EnemyAIHexla::waypointWait(float dt) {
    if (knockedOut()) return;
    // Counts the pause at a waypoint. A running search has its own clock, so the two do not add
    // up.
    if (waypointStop && !startTimerSearch && !(hexlaHearObject && hexlaHearPlayer)) timer += dt;
    // After ten seconds she is released for the next leg. In a chase the flags are still reset,
    // but no new waypoint is drawn.
    if (timer >= 10 && !hexlaLookUnderBed) {
        waypointStop = false;
        waypointStart = true;
        timer = 0;
        if (!hexlaIsFollow) {
            drawNumber();
            if (!(hexlaHearObject && hexlaHearPlayer)) newNav();
        }
    }
}

void EnemyAIHexla::searchClock(float dt) {
    if (knockedOut() || !startTimerSearch || hexlaLookUnderBed) return;
    if (HexlaSearching) {
        // This comes after standstillAndWalk, which may have set patrol speed in the same step,
        // and so keeps her in place while she searches.
        agent.setSpeed(0);
        if (!HexlaSearch && agentStill()) playClip("Look");
    }
    timerSearch += dt;
    if (timerSearch < 8) return;
    playMovingClip();
    clips.setSpeed("Walk", kPatrolWalkSpeed);
    hexlaHearPlayer = hexlaHearObject = false;
    // If a chase is on when the eight seconds are over, the search state is kept and this point is
    // reached again at each step until the chase ends.
    if (hexlaIsFollow) return;
    startTimerSearch = HexlaSearching = HexlaSearch = false;
    timerSearch = 0;
    if (!hexlaSeeDoor && !hexlaSeeLockedDoor) agent.setSpeed(kPatrolSpeed);
    drawNumber();
    // The hearing flags were cleared above, so newNav also removes the markers she came for.
    newNav();
    if (difficulty() != kPractice) startRoutine(dropBearTrap());
    if (HexlaSounds* sounds = hexlaSounds.get()) {
        // A player locked in the prison gets a different sound from the usual one.
        if (playerInPrison && prisondoorClosed)
            sounds->hexlaSkrattar();
        else
            sounds->startHexlaSound();
    }
}

void EnemyAIHexla::groundRay() {
    GameObject* g = checkGround.get();
    Hit hit;
    // The ray reaches 5 units down from the check point. If it hits nothing, the stairs state and
    // the footstep kind stay as they were.
    if (!g || !raycast(world(), g->transform().position(), Vec3(0, -1, 0), 5, hit)) return;
    auto* steps = on<HexlaFootstep>(animationHolder);
    if (hit.object->name() == "StairColliderC") {
        // seeStairs makes each change happen once on entering or leaving the stairs. On them the
        // attack distance is 4.5, on the floor 4, and other surfaces keep the last value.
        if (!seeStairs) {
            seeStairs = true;
            attackDistance = 4.5f;
        }
    } else if (hit.object->name() == "Golv" && seeStairs) {
        seeStairs = false;
        attackDistance = 4;
        if (steps) steps->walkGrus = false;
    }
    // The footstep kind goes by the tag, not the name, so this also applies on surfaces the
    // branches above do not know.
    if (steps && hit.object->compareTag("grus")) steps->walkGrus = true;
    if (steps && hit.object->compareTag("golv")) steps->walkGrus = false;
}

void EnemyAIHexla::noiseTargets() {
    // The player's noise is handled first and clears the flag of the object noise, so when both
    // were heard the player wins and the block below is skipped.
    if (hexlaHearPlayer && !seePlayer && !hexlaIsFollow) {
        GameObject* m = world().find(kPlayerMarker);
        // With the marker gone the target becomes null, and the next step falls back to nav1.
        target.reset(m ? &m->transform() : nullptr);
        if (!hexlaSeeDoor && !hexlaSeeLockedDoor) agent.setSpeed(hexlasVarSpeed);
        clips.setSpeed("Walk", hexlasAnimSpeed);
        hexlaHearObject = false;
        droppingBeartrap = false;
    }
    if (hexlaHearObject && !seePlayer && !hexlaIsFollow) {
        GameObject* m = world().find(kMarker);
        if (m)
            target = &m->transform();
        else
            target = nav1;
        // At a door her speed is left alone, so that hearing something does not push her on while
        // the door is being dealt with.
        if (!hexlaSeeDoor && !hexlaSeeLockedDoor) agent.setSpeed(hexlasVarSpeed);
        clips.setSpeed("Walk", hexlasAnimSpeed);
        hexlaHearPlayer = false;
        droppingBeartrap = false;
        // The clock is restarted once and not at each step; otherwise the 80 seconds could not run
        // out while she goes after a noise.
        if (!resetSafeTimer) {
            resetSafeTimer = true;
            safeTimer = 0;
        }
    }
}

// ---------------------------------------------------------------- knock-outs, anger, sauna, pepper
// These sections belong to the knock-out behaviour, which is built separately; the step keeps
// their places so that it only has to fill them in.

void EnemyAIHexla::angerColour(float) {}
void EnemyAIHexla::knockoutStart() {}
void EnemyAIHexla::sauna(float) {}
void EnemyAIHexla::pepperBlindness(float) {}

// Resumes the patrol with the number already drawn.
void EnemyAIHexla::pepperAnimDone() { newNav(); }

// Takes twelve seconds in all: ten of normal behaviour, one standing still, then the trap, and one
// more before she walks on.
engine::Routine EnemyAIHexla::dropBearTrap() {
    co_await engine::wait(10.0f);
    // Tested after the ten seconds, since a chase, a knock-out or the sauna may have begun in the
    // meantime.
    if (hexlaIsFollow || knockedOut() || hexlaInBastu) co_return;
    agent.setSpeed(0);
    // While this is set, standstillAndWalk leaves her speed at 0. newNav and a heard noise clear
    // it.
    droppingBeartrap = true;
    co_await engine::wait(1.0f);
    GameObject* trap = world().settings().getInt("NightMareOnOff") != 0 ? bearTrapOrganic.get() : bearTrap.get();
    Transform* at = bearTrapSP.get();
    // Both the trap and its place must be set; without them she makes the same pause and leaves
    // nothing.
    if (trap && at) world().instantiate(*trap, at->position(), at->rotation());
    co_await engine::wait(1.0f);
    droppingBeartrap = false;
    agent.setSpeed(kPatrolSpeed);
    playMovingClip();
}

engine::Routine EnemyAIHexla::cleaning() {
    // The delay of fifteen seconds comes before the lookup, so the component is searched for when
    // it is needed.
    co_await engine::wait(15.0f);
    // The furniture reset's clean-up runs as her routine; skipped while the reset is not there.
    if (auto* furniture = on<furnitureControlls>(gameController)) startRoutine(furniture->cleanUp());
}

// ---------------------------------------------------------------- the days' resets of her record

void EnemyAIHexla::endChase() {
    // Shared by the two resets below. It also disables this component, which morningReset enables
    // again.
    playerGetCaught = attackingPlayer = huntPlayer = false;
    setEnabled(false);
}

void EnemyAIHexla::resetAfterCapture() {
    endChase();
    // Unlike the reset after an under-bed capture, this one also clears the fall, pepper and smack
    // flags, but leaves the bed flags alone.
    playerFallDeath = dontHitPlayer = playerInHole = spiderIsDead = false;
    hitByPepper = hitByPepperStart = hexlaPepperReact = HexlaGonnaSmack = hexlaStandBesideCar = false;
}

void EnemyAIHexla::resetAfterUnderBed() {
    endChase();
    // This flag holds back patrol, arrival and search, so she would not move on the next day if it
    // stayed set.
    hexlaLookUnderBed = false;
    hidingUnderBed1 = hidingUnderBed2 = hidingUnderBed3 = playerHidingUnderBed = false;
    playerInHole = spiderIsDead = false;
}

void EnemyAIHexla::morningReset() {
    // Undoes the disabling done by endChase, so it has to follow the resets and not precede them.
    setEnabled(true);
    timerBed = 0;
    playerNearHexla = playerHaveTeddy = false;
    playerHiding = hexlaInBastu = false;
    // These two go back to 15 and 20, not to zero like timerBed.
    bastuTimer = 15;
    bastuDoorTimer = 20;
    bastuTimeOff = false;
}

// Clears the flags for the kind of hiding place and those for the single places together, so the
// two groups cannot disagree. playerHiding is separate and is cleared by morningReset.
void EnemyAIHexla::clearHidingFlags() {
    playerHidingUnderBed = playerHidingInCoffin = playerHidingInCoffinBackyard = playerHidingInCar = false;
    hidingUnderBed1 = hidingUnderBed2 = hidingUnderBed3 = hidingInCoffin4 = hidingInCoffinBY = hidingInCar = false;
}

void EnemyAIHexla::putBackAt(const Transform* at) {
    GameObject& self = gameObject();
    // The move is made while her object is inactive. With no position given she is only switched
    // off and on, and her rotation is kept in both cases.
    self.setActive(false);
    if (at) transform().setPosition(at->position());
    self.setActive(true);
}

// ---------------------------------------------------------------- registration

void EnemyAIHexla::describe(engine::ClassInfo<EnemyAIHexla>& c) {
    // Each string is the key of its member and must match exactly, capitals included: player and
    // Player are two different members.
    c.field("myTransform", &EnemyAIHexla::myTransform)
        .field("hexlaEye", &EnemyAIHexla::hexlaEye)
        .field("hexlaLock", &EnemyAIHexla::hexlaLock)
        .field("target", &EnemyAIHexla::target)
        .field("bedtargetTemp1", &EnemyAIHexla::bedtargetTemp1)
        .field("bedtargetTemp2", &EnemyAIHexla::bedtargetTemp2)
        .field("bedtargetTemp3", &EnemyAIHexla::bedtargetTemp3)
        .field("coffintargetTemp4", &EnemyAIHexla::coffintargetTemp4)
        .field("coffintargetTempBY", &EnemyAIHexla::coffintargetTempBY)
        .field("cartargetTemp", &EnemyAIHexla::cartargetTemp)
        .field("bedCam1", &EnemyAIHexla::bedCam1)
        .field("bedCam2", &EnemyAIHexla::bedCam2)
        .field("bedCam3", &EnemyAIHexla::bedCam3)
        .field("coffinHead1", &EnemyAIHexla::coffinHead1)
        .field("coffinHead2", &EnemyAIHexla::coffinHead2)
        .field("carHead", &EnemyAIHexla::carHead)
        .field("hidingUnderBed1", &EnemyAIHexla::hidingUnderBed1)
        .field("hidingUnderBed2", &EnemyAIHexla::hidingUnderBed2)
        .field("hidingUnderBed3", &EnemyAIHexla::hidingUnderBed3)
        .field("hidingInCoffin4", &EnemyAIHexla::hidingInCoffin4)
        .field("hidingInCoffinBY", &EnemyAIHexla::hidingInCoffinBY)
        .field("hidingInCar", &EnemyAIHexla::hidingInCar)
        .field("playerHiding", &EnemyAIHexla::playerHiding)
        .field("playerInHole", &EnemyAIHexla::playerInHole)
        .field("hexlaInBastu", &EnemyAIHexla::hexlaInBastu)
        .field("bastuswitchOn", &EnemyAIHexla::bastuswitchOn)
        .field("bastuBomNere", &EnemyAIHexla::bastuBomNere)
        .field("bastuTimeOff", &EnemyAIHexla::bastuTimeOff)
        .field("bastuTimer", &EnemyAIHexla::bastuTimer)
        .field("bastuDoorTimer", &EnemyAIHexla::bastuDoorTimer)
        .field("bastuDoor", &EnemyAIHexla::bastuDoor)
        .field("bastuDoorCarv", &EnemyAIHexla::bastuDoorCarv)
        .field("bastuBom", &EnemyAIHexla::bastuBom)
        .field("StartbastuSafeTimer", &EnemyAIHexla::StartbastuSafeTimer)
        .field("bastuSafeTimer", &EnemyAIHexla::bastuSafeTimer)
        .field("player", &EnemyAIHexla::player)
        .field("Player", &EnemyAIHexla::Player)
        .field("playerPos", &EnemyAIHexla::playerPos)
        .field("number", &EnemyAIHexla::number)
        .field("speed", &EnemyAIHexla::speed)
        .field("nav1", &EnemyAIHexla::nav1)
        .field("nav2", &EnemyAIHexla::nav2)
        .field("nav3", &EnemyAIHexla::nav3)
        .field("nav4", &EnemyAIHexla::nav4)
        .field("nav5", &EnemyAIHexla::nav5)
        .field("nav6", &EnemyAIHexla::nav6)
        .field("nav7", &EnemyAIHexla::nav7)
        .field("nav8", &EnemyAIHexla::nav8)
        .field("nav9", &EnemyAIHexla::nav9)
        .field("nav10", &EnemyAIHexla::nav10)
        .field("nav11", &EnemyAIHexla::nav11)
        .field("nav12", &EnemyAIHexla::nav12)
        .field("nav13", &EnemyAIHexla::nav13)
        .field("nav14", &EnemyAIHexla::nav14)
        .field("nav15", &EnemyAIHexla::nav15)
        .field("nav16", &EnemyAIHexla::nav16)
        .field("seePlayer", &EnemyAIHexla::seePlayer)
        .field("seePlayerTimer", &EnemyAIHexla::seePlayerTimer)
        .field("offScreenDot", &EnemyAIHexla::offScreenDot)
        .field("waypointStop", &EnemyAIHexla::waypointStop)
        .field("waypointStart", &EnemyAIHexla::waypointStart)
        .field("distanceWaypoint", &EnemyAIHexla::distanceWaypoint)
        .field("distance", &EnemyAIHexla::distance)
        .field("attackDistance", &EnemyAIHexla::attackDistance)
        .field("waypointWaitTime", &EnemyAIHexla::waypointWaitTime)
        .field("timerOnOff", &EnemyAIHexla::timerOnOff)
        .field("timer", &EnemyAIHexla::timer)
        .field("timerSee", &EnemyAIHexla::timerSee)
        .field("timerSearch", &EnemyAIHexla::timerSearch)
        .field("timerBed", &EnemyAIHexla::timerBed)
        .field("safeTimer", &EnemyAIHexla::safeTimer)
        .field("resetSafeTimer", &EnemyAIHexla::resetSafeTimer)
        .field("startTimerSearch", &EnemyAIHexla::startTimerSearch)
        .field("HexlaSearching", &EnemyAIHexla::HexlaSearching)
        .field("HexlaSearch", &EnemyAIHexla::HexlaSearch)
        .field("HexlaMoving", &EnemyAIHexla::HexlaMoving)
        .field("attackingPlayer", &EnemyAIHexla::attackingPlayer)
        .field("huntPlayer", &EnemyAIHexla::huntPlayer)
        .field("hexlaIsFollow", &EnemyAIHexla::hexlaIsFollow)
        .field("animationHolder", &EnemyAIHexla::animationHolder)
        .field("startWalk", &EnemyAIHexla::startWalk)
        .field("stopWalk", &EnemyAIHexla::stopWalk)
        .field("startAttack", &EnemyAIHexla::startAttack)
        .field("hexlaHearPlayer", &EnemyAIHexla::hexlaHearPlayer)
        .field("hexlaHearObject", &EnemyAIHexla::hexlaHearObject)
        .field("playerHidingUnderBed", &EnemyAIHexla::playerHidingUnderBed)
        .field("playerHidingInCoffin", &EnemyAIHexla::playerHidingInCoffin)
        .field("playerHidingInCoffinBackyard", &EnemyAIHexla::playerHidingInCoffinBackyard)
        .field("playerHidingInCar", &EnemyAIHexla::playerHidingInCar)
        .field("hexlaStandBesideCar", &EnemyAIHexla::hexlaStandBesideCar)
        .field("hexlaLookUnderBed", &EnemyAIHexla::hexlaLookUnderBed)
        .field("allBedButtons", &EnemyAIHexla::allBedButtons)
        .field("playerGetCaught", &EnemyAIHexla::playerGetCaught)
        .field("checkInstansName", &EnemyAIHexla::checkInstansName)
        .field("playerFallDeath", &EnemyAIHexla::playerFallDeath)
        .field("dontHitPlayer", &EnemyAIHexla::dontHitPlayer)
        .field("doorRay", &EnemyAIHexla::doorRay)
        .field("checkGround", &EnemyAIHexla::checkGround)
        .field("seeClosedDoorTimer", &EnemyAIHexla::seeClosedDoorTimer)
        .field("hexlaSeeDoor", &EnemyAIHexla::hexlaSeeDoor)
        .field("hexlaSeeLockedDoor", &EnemyAIHexla::hexlaSeeLockedDoor)
        .field("stopSeeLockedDoor", &EnemyAIHexla::stopSeeLockedDoor)
        .field("gameController", &EnemyAIHexla::gameController)
        .field("playerCaughtLastTime", &EnemyAIHexla::playerCaughtLastTime)
        .field("playerHukaKnapp", &EnemyAIHexla::playerHukaKnapp)
        .field("playerHukaKnappParent", &EnemyAIHexla::playerHukaKnappParent)
        .field("optionButton", &EnemyAIHexla::optionButton)
        .field("PlayerCoffinPos", &EnemyAIHexla::PlayerCoffinPos)
        .field("PlayerCoffinBYPos", &EnemyAIHexla::PlayerCoffinBYPos)
        .field("PlayerCarPos", &EnemyAIHexla::PlayerCarPos)
        .field("coffinLock", &EnemyAIHexla::coffinLock)
        .field("coffinLockBY", &EnemyAIHexla::coffinLockBY)
        .field("Spider", &EnemyAIHexla::Spider)
        .field("bearTrap", &EnemyAIHexla::bearTrap)
        .field("bearTrapOrganic", &EnemyAIHexla::bearTrapOrganic)
        .field("bearTrapSP", &EnemyAIHexla::bearTrapSP)
        .field("droppingBeartrap", &EnemyAIHexla::droppingBeartrap)
        .field("soundPlaying", &EnemyAIHexla::soundPlaying)
        .field("soundHolder1", &EnemyAIHexla::soundHolder1)
        .field("soundHolder2", &EnemyAIHexla::soundHolder2)
        .field("soundHolder3", &EnemyAIHexla::soundHolder3)
        .field("playerSounds", &EnemyAIHexla::playerSounds)
        .field("hexlaSounds", &EnemyAIHexla::hexlaSounds)
        .field("NPoints", &EnemyAIHexla::NPoints)
        .field("seeStairs", &EnemyAIHexla::seeStairs)
        .field("hitByArrow", &EnemyAIHexla::hitByArrow)
        .field("hitByGun", &EnemyAIHexla::hitByGun)
        .field("hitByCar", &EnemyAIHexla::hitByCar)
        .field("hitByPepper", &EnemyAIHexla::hitByPepper)
        .field("hitByPepperStart", &EnemyAIHexla::hitByPepperStart)
        .field("freeze", &EnemyAIHexla::freeze)
        .field("bastuKilled", &EnemyAIHexla::bastuKilled)
        .field("ragdollSpawn", &EnemyAIHexla::ragdollSpawn)
        .field("hexlaRagdoll", &EnemyAIHexla::hexlaRagdoll)
        .field("hexlaForceRagdoll", &EnemyAIHexla::hexlaForceRagdoll)
        .field("hexlaFreezedoll", &EnemyAIHexla::hexlaFreezedoll)
        .field("hexlaDisaper", &EnemyAIHexla::hexlaDisaper)
        .field("hexlaGoneNormalText1", &EnemyAIHexla::hexlaGoneNormalText1)
        .field("hexlaGoneEasyText1", &EnemyAIHexla::hexlaGoneEasyText1)
        .field("hexlaGoneHardText1", &EnemyAIHexla::hexlaGoneHardText1)
        .field("hexlaGoneExtremeText1", &EnemyAIHexla::hexlaGoneExtremeText1)
        .field("hexlaGoneEasyShotText", &EnemyAIHexla::hexlaGoneEasyShotText)
        .field("hexlaGoneNormalShotText", &EnemyAIHexla::hexlaGoneNormalShotText)
        .field("hexlaGoneHardShotText", &EnemyAIHexla::hexlaGoneHardShotText)
        .field("hexlaGoneExtremeShotText", &EnemyAIHexla::hexlaGoneExtremeShotText)
        .field("hexlasVarSpeed", &EnemyAIHexla::hexlasVarSpeed)
        .field("hexlasAnimSpeed", &EnemyAIHexla::hexlasAnimSpeed)
        .field("turnFacePlayer", &EnemyAIHexla::turnFacePlayer)
        .field("playerInPrison", &EnemyAIHexla::playerInPrison)
        .field("prisondoorClosed", &EnemyAIHexla::prisondoorClosed)
        .field("playerNearHexla", &EnemyAIHexla::playerNearHexla)
        .field("HexlaGonnaSmack", &EnemyAIHexla::HexlaGonnaSmack)
        .field("playerHaveTeddy", &EnemyAIHexla::playerHaveTeddy)
        .field("spiderIsDead", &EnemyAIHexla::spiderIsDead)
        .field("playerStartCar", &EnemyAIHexla::playerStartCar)
        .field("hexlaEyeColorTimerOn", &EnemyAIHexla::hexlaEyeColorTimerOn)
        .field("hexlaEyeColorTimer", &EnemyAIHexla::hexlaEyeColorTimer)
        .field("blindTimer", &EnemyAIHexla::blindTimer)
        .field("hexlaPepperReact", &EnemyAIHexla::hexlaPepperReact)
        .field("hexlaEyeColor", &EnemyAIHexla::hexlaEyeColor)
        .field("teddyMusicHolder", &EnemyAIHexla::teddyMusicHolder)
        .field("HexlaHuntMusicHolder", &EnemyAIHexla::HexlaHuntMusicHolder)
        .field("startCarButton", &EnemyAIHexla::startCarButton)
        .field("forwardButton", &EnemyAIHexla::forwardButton)
        .field("reverseButton", &EnemyAIHexla::reverseButton)
        .field("engineOnSound", &EnemyAIHexla::engineOnSound)
        .field("engineOffSound", &EnemyAIHexla::engineOffSound)
        .field("engineStartSound", &EnemyAIHexla::engineStartSound)
        .field("ObjectHolder", &EnemyAIHexla::ObjectHolder)
        .field("hexlaCloseTrigger", &EnemyAIHexla::hexlaCloseTrigger)
        .method("newNav", &EnemyAIHexla::newNav)
        .method("followPlayer", &EnemyAIHexla::followPlayer)
        .method("facePlayer", &EnemyAIHexla::facePlayer)
        .method("facePlayerBed", &EnemyAIHexla::facePlayerBed)
        .method("HexlaDecisions", &EnemyAIHexla::HexlaDecisions)
        .method("pepperAnimDone", &EnemyAIHexla::pepperAnimDone)
        .method("Playercaught", &EnemyAIHexla::Playercaught);
}

}  // namespace game
