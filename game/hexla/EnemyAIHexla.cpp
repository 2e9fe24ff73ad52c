/*
 * Drives Hexla's patrol, searches and answers to noises as one fixed sequence of steps in
 * fixedUpdate, with routines for the delayed parts. The steps talk through shared flags and
 * clocks: destinationAndArrival sends the agent to target and turns an arrival into a wait or a
 * search, and waypointWait or searchClock ends it by drawing a number and calling newNav. Noises
 * come in through swapMarker and hearNoise, after which noiseTargets takes target over from the
 * patrol. start must have bound the agent and the clips before the first step. The reset methods
 * clear the record after a catch and in the morning.
 */
#include "game/hexla/EnemyAIHexla.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/settings_keys.h"
#include "game/creatures/AtticSpider.h"
#include "game/day/CaptureSequences.h"
#include "game/hexla/HexlaFootstep.h"
#include "game/hexla/HexlaSounds.h"
#include "game/house/FallenPropReset.h"
#include "game/music/NightmareHuntMusic.h"
#include "game/music/TeddyMusic.h"
#include "game/player/CrouchButton.h"
#include "game/sounds/ClipHolder.h"
#include "game/sounds/SoundEffects.h"

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {
// The newest noise marker's name: a copy of the marker template "TempNavObjects".
constexpr const char* kMarker = "TempNavObjects(Clone)";
std::string oldMarkerName() { return std::string(kMarker) + "Old"; }
constexpr const char* kPlayerMarker = "TempNav(Clone)";
constexpr const char* kPlayerMarkerOld = "TempNav(Clone)Old";
// On this difficulty she skips the door ray and drops no bear trap after a search.
constexpr int kPractice = 4;

void show(const engine::Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}
}  // namespace

// ---------------------------------------------------------------- helpers

int EnemyAIHexla::difficulty() const { return world().settings().getInt(keys::DiffData); }
bool EnemyAIHexla::nightmare() const { return world().settings().getInt(keys::NightMareOnOff) == 1; }

// An exact comparison with zero: an agent creeping along at 0.01 still counts as moving.
bool EnemyAIHexla::agentStill() const { return agent.velocity() == Vec3(0); }

void EnemyAIHexla::playClip(std::string_view clip) { clips.crossFade(clip); }

void EnemyAIHexla::playMovingClip() { playClip(agentStill() ? "idle" : "Walk"); }

void EnemyAIHexla::drawNumber() { number = static_cast<float>(world().random().range(1, 33)); }

// Targets are told apart by the name of their object; an empty target matches no name.
bool EnemyAIHexla::targetNamed(std::string_view name) const {
    Transform* t = target.get();
    return t && t->gameObject().name() == name;
}

NightmareHuntMusic* EnemyAIHexla::huntMusic() const { return HexlaHuntMusicHolder.get(); }

// Looked up afresh at each call, and null while player is empty; takePlayer then does nothing.
CaptureSequences* EnemyAIHexla::capture() const {
    Transform* p = player.get();
    return p ? p->gameObject().getComponent<CaptureSequences>() : nullptr;
}

void EnemyAIHexla::takePlayer() {
    if (CaptureSequences* c = capture()) c->hexlaTakesPlayer();
}

Transform* EnemyAIHexla::waypoint(int n) const {
    const engine::Ref<Transform>* navs[16] = {&nav1, &nav2,  &nav3,  &nav4,  &nav5,  &nav6,  &nav7,  &nav8,
                                              &nav9, &nav10, &nav11, &nav12, &nav13, &nav14, &nav15, &nav16};
    // A number outside 1 to 16 gives null instead of reading past the array; an empty target is
    // later filled with nav1 in fixedUpdate.
    if (n < 1 || n > 16) return nullptr;
    return navs[n - 1]->get();
}

// Turns her forward direction towards a point by at most `maxRadians`, then looks along it.
void EnemyAIHexla::turnTowards(Vec3 point, float maxRadians) {
    // With the point 1.57 rad (90 degrees) to her side and maxRadians 0.1, she turns 0.1 rad about
    // the axis square to both directions. With the point only 0.05 rad off, she looks straight at
    // it.
    Transform& t = transform();
    Vec3 want = engine::normalizeSafe(point - t.position());
    Vec3 have = t.forward();
    // Standing on the point itself, she has no direction to turn to and keeps her rotation.
    if (want == Vec3(0)) return;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp.
    float angle = std::acos(std::clamp(glm::dot(have, want), -1.0f, 1.0f));
    Vec3 dir = want;
    if (angle > maxRadians && angle > 1e-6f) {
        Vec3 axis = glm::cross(have, want);
        // With the point straight behind her the cross product is nearly zero and cannot be
        // normalised, so she turns about her own up axis.
        if (engine::sqrMagnitude(axis) < 1e-12f) axis = t.up();
        dir = glm::angleAxis(maxRadians, glm::normalize(axis)) * have;
    }
    t.setRotation(engine::lookRotation(dir));
}

// ---------------------------------------------------------------- start-up

void EnemyAIHexla::start() {
    // Both bindings come first, because the patrol speed set further down goes to the bound agent
    // and playClip works through clips.
    agent.bind(&gameObject());
    clips.bind(animationHolder.get());
    hitByPepperStart = freeze = hitByArrow = hitByGun = hitByCar = hitByPepper = false;
    show(hexlaLock, false);
    hexlaPepperReact = HexlaGonnaSmack = bastuKilled = hexlaStandBesideCar = playerInPrison = false;

    drawNumber();
    // The first waypoint is found by name, as nav1 to nav16 are not filled yet. If it is missing,
    // target stays as the scene set it.
    if (GameObject* w = world().find("Nav" + std::to_string(waypointOfDraw(static_cast<int>(number)))))
        target = &w->transform();

    navComponent = agent.get();
    if (GameObject* p = world().find("Player")) player = &p->transform();
    if (GameObject* c = world().find("Main Camera")) playerPos = &c->transform();
    engine::Ref<Transform>* navs[16] = {&nav1, &nav2,  &nav3,  &nav4,  &nav5,  &nav6,  &nav7,  &nav8,
                                        &nav9, &nav10, &nav11, &nav12, &nav13, &nav14, &nav15, &nav16};
    // Slot 0 gets the object named Nav1, slot 15 gets Nav16. A name that is not found empties its
    // slot, even if the scene had filled it.
    for (int i = 0; i < 16; ++i) {
        GameObject* w = world().find("Nav" + std::to_string(i + 1));
        navs[i]->reset(w ? &w->transform() : nullptr);
    }

    agent.setSpeed(kPatrolSpeed);
    // hexlasVarSpeed is the agent's speed when she goes after a noise, hexlasAnimSpeed the pace of
    // the Walk clip with it. The values do not rise with the setting: 1 is the slowest at 3.0, 3
    // the fastest at 7.0, and 4 repeats 0.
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
    // The order of the steps carries meaning: a target chosen in step 14 reaches the agent in step
    // 8 of the next call, and the patrol pace set in step 7 can still be overruled in step 14.
    angerColour(dt);                    // 1
    if (!knockedOut()) measurements();  // 2
    // While the player is caught, the patrol, its clocks and the ground ray stand still; after a
    // deadly fall she is also stopped on the spot.
    if (playerGetCaught) {              // 3: the caught gate skips to the catch test
        if (playerFallDeath) {
            agent.setSpeed(0);
            playClip("idle");
        }
    } else {
        // A missing waypoint or marker can leave target empty; nav1 stands in so that the steps
        // below have somewhere to send her.
        if (!knockedOut() && !target) target = nav1;                                 // 4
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
    // Outside the gate and ahead of step 14, so that the test below reads playerGetCaught as this
    // step leaves it.
    catchTest();                              // 13
    if (!knockedOut() && !playerGetCaught) {  // 14
        hidingChecks(dt);
        noiseTargets();
        hidingPlaceTargets();
        HexlaDecisions();
    }
    // No condition guards these three calls: they are also made while she is knocked out or the
    // player is caught.
    turnToNearPlayer(dt);  // 15
    sauna(dt);             // 16
    pepperBlindness(dt);   // 17
}

void EnemyAIHexla::measurements() {
    Transform& t = transform();
    // She stays upright: the tilt the look-at of a catch gives is taken out again.
    engine::Quat q = t.rotation();
    q.x = 0;
    // Dropping x shortens the quaternion, so the rest is scaled back to length 1: from four parts
    // of 0.5, n is 0.866 and w, y and z become 0.577. If almost nothing but x was there, n is too
    // small to divide by and the rotation stays.
    float n = std::sqrt(q.w * q.w + q.y * q.y + q.z * q.z);
    if (n > 1e-6f) t.setRotation(engine::Quat(q.w / n, 0, q.y / n, q.z / n));
    // Both distances keep their last value while one of their ends is missing, so later tests go
    // on with the old reading.
    if (Transform* tg = target.get()) distanceWaypoint = engine::distance(t.position(), tg->position());
    if (!player || !playerPos) findPlayerAgain();
    Transform* eye = hexlaEye.get();
    Transform* pp = playerPos.get();
    if (eye && pp) distance = engine::distance(pp->position(), eye->position());
}

// Counts to 80 s, then makes her forget what she heard and move on; newNav and a fresh noise can
// start the count again. If the target is the object named Player, she keeps it and another 80 s
// begin.
void EnemyAIHexla::safetyClock(float dt) {
    safeTimer += dt;
    if (safeTimer < 80) return;
    safeTimer = 0;
    if (targetNamed("Player")) return;
    // The flags go down before newNav, which spares the markers of whatever she still hears. The
    // draw also comes first, because newNav turns number into the target.
    hexlaHearPlayer = hexlaHearObject = false;
    drawNumber();
    newNav();
}

// Drops what is left of the last errand and returns her to patrol pace, towards the waypoint of
// the current number. Callers that want a new place call drawNumber first; pepperAnimDone does
// not, and gets the waypoint of the last draw.
void EnemyAIHexla::newNav() {
    if (knockedOut()) return;
    droppingBeartrap = false;
    if (!hexlaHearPlayer) {
        if (GameObject* m = world().find(kPlayerMarker)) world().destroy(m);
        if (GameObject* m = world().find(kPlayerMarkerOld)) world().destroy(m);
    }
    if (!hexlaHearObject) {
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
    // destinationAndArrival passes this target to the agent when it next runs. While a hearing
    // flag is still up, noiseTargets can put a marker in its place.
    target = waypoint(waypointOfDraw(static_cast<int>(number)));
}

void EnemyAIHexla::standstillAndWalk() {
    bool still = agentStill();
    if (still && !knockedOut() && !hexlaLookUnderBed) {
        startWalk = false;
        HexlaMoving = false;
        // A latch: the clip is chosen once per halt, and walking again re-arms it. Without it the
        // cross-fade would be asked for at every step she stands still.
        if (!stopWalk) {
            stopWalk = true;
            if (!attackingPlayer && !HexlaSearch && !huntPlayer)
                playClip(hexlaHearPlayer || hexlaHearObject ? "Look" : "idle");
        }
    }
    if (!still && !knockedOut() && !hexlaLookUnderBed && !playerGetCaught) {
        stopWalk = false;
        HexlaMoving = true;
        if (startWalk) return;
        // In a chase the clip follows hexlasAnimSpeed and the agent is told to stop 2 units short,
        // but only with the player in sight; the agent's speed is not touched here.
        if (hexlaIsFollow) {
            if (seePlayer) {
                clips.setSpeed("Walk", hexlasAnimSpeed);
                playClip("Walk");
                agent.setStoppingDistance(2);
            }
        } else if (!hexlaSeeDoor && !hexlaSeeLockedDoor && !droppingBeartrap) {
            // Patrol pace is set again at each such step. noiseTargets runs later in the same
            // fixedUpdate and lifts it to hexlasVarSpeed when she is after a noise, so the other
            // order would leave her at patrol pace. At a door or while dropping a trap, her speed
            // is left alone.
            clips.setSpeed("Walk", kPatrolWalkSpeed);
            playClip("Walk");
            agent.setSpeed(kPatrolSpeed);
        }
    }
}

void EnemyAIHexla::destinationAndArrival() {
    Transform* t = target.get();
    if (knockedOut() || !t || hexlaLookUnderBed) return;
    // Set anew at each step, since newNav or noiseTargets may have changed target in the meantime.
    agent.setDestination(t->position());
    if (seePlayer || hexlaIsFollow || HexlaSearching) return;
    // Arrival fires once per approach. At distance 12 waypointStart is armed; at 4.9 waypointStop
    // goes up and waypointStart down, and further steps inside the range do nothing. With
    // prisondoorClosed she counts as arrived at whatever distance.
    if ((prisondoorClosed || distanceWaypoint < 5) && waypointStart && !waypointStop) {
        waypointStop = true;
        waypointStart = false;
        timer = 0;
        // Reaching a marker starts a search in place of the plain wait, and startTimerSearch keeps
        // waypointWait from counting meanwhile. The name decides: a replaced marker, renamed by
        // swapMarker, would only get the wait.
        if (t->gameObject().name() == kMarker) {
            startTimerSearch = HexlaSearching = true;
            startRoutine(cleaning());
        } else if (t->gameObject().name() == kPlayerMarker) {
            startTimerSearch = HexlaSearching = true;
        }
    } else if (distanceWaypoint > 3 && !waypointStop) {
        waypointStart = true;
    }
}

void EnemyAIHexla::waypointWait(float dt) {
    if (knockedOut()) return;
    if (waypointStop && !startTimerSearch && !(hexlaHearObject && hexlaHearPlayer)) timer += dt;
    // Ten seconds after the arrival both flags flip back, ready for the next one. In a chase the
    // clock is reset all the same, but no new waypoint is drawn.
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
    // Speed 0 brings the agent to rest first; the Look clip waits until it really stands still.
    if (HexlaSearching) {
        agent.setSpeed(0);
        if (!HexlaSearch && agentStill()) playClip("Look");
    }
    timerSearch += dt;
    if (timerSearch < 8) return;
    playMovingClip();
    clips.setSpeed("Walk", kPatrolWalkSpeed);
    hexlaHearPlayer = hexlaHearObject = false;
    // A chase leaves the search flags and timerSearch as they are; the rest of the ending is for a
    // search that no chase has overtaken.
    if (hexlaIsFollow) return;
    startTimerSearch = HexlaSearching = HexlaSearch = false;
    timerSearch = 0;
    if (!hexlaSeeDoor && !hexlaSeeLockedDoor) agent.setSpeed(kPatrolSpeed);
    drawNumber();
    newNav();
    if (difficulty() != kPractice) startRoutine(dropBearTrap());
    if (HexlaSounds* sounds = hexlaSounds.get()) {
        if (playerInPrison && prisondoorClosed)
            sounds->hexlaSkrattar();
        else
            sounds->startHexlaSound();
    }
}

void EnemyAIHexla::groundRay() {
    GameObject* g = checkGround.get();
    Hit hit;
    // Looks at most 5 units straight down from checkGround; over a deeper drop the last stairs and
    // footstep state holds.
    if (!g || !raycast(world(), g->transform().position(), Vec3(0, -1, 0), 5, hit)) return;
    auto* steps = on<HexlaFootstep>(animationHolder);
    if (hit.object->name() == "StairColliderC") {
        // seeStairs holds until the ray meets an object named Golv, so other colliders on the way
        // do not change her reach: 4.5 on the stairs, 4 again on the floor.
        if (!seeStairs) {
            seeStairs = true;
            attackDistance = 4.5f;
        }
    } else if (hit.object->name() == "Golv" && seeStairs) {
        seeStairs = false;
        attackDistance = 4;
        if (steps) steps->walkGrus = false;
    }
    // The tag is read after the name, so a floor named Golv but tagged grus ends with walkGrus on.
    if (steps && hit.object->compareTag("grus")) steps->walkGrus = true;
    if (steps && hit.object->compareTag("golv")) steps->walkGrus = false;
}

void EnemyAIHexla::noiseTargets() {
    // A heard player goes before a heard object: this branch clears hexlaHearObject, so the one
    // below is skipped. If the player's marker is gone, target is left empty for fixedUpdate to
    // fill.
    if (hexlaHearPlayer && !seePlayer && !hexlaIsFollow) {
        GameObject* m = world().find(kPlayerMarker);
        target.reset(m ? &m->transform() : nullptr);
        if (!hexlaSeeDoor && !hexlaSeeLockedDoor) agent.setSpeed(hexlasVarSpeed);
        clips.setSpeed("Walk", hexlasAnimSpeed);
        hexlaHearObject = false;
        droppingBeartrap = false;
    }
    if (hexlaHearObject && !seePlayer && !hexlaIsFollow) {
        if (GameObject* m = newestMarker_.get())
            target = &m->transform();
        else
            target = nav1;
        if (!hexlaSeeDoor && !hexlaSeeLockedDoor) agent.setSpeed(hexlasVarSpeed);
        clips.setSpeed("Walk", hexlasAnimSpeed);
        hexlaHearPlayer = false;
        droppingBeartrap = false;
        // Restarts the safety clock once per noise. Zeroing safeTimer at every step would keep it
        // from ever reaching 80 s; hearNoise lowers the latch when a new noise should count
        // afresh.
        if (!resetSafeTimer) {
            resetSafeTimer = true;
            safeTimer = 0;
        }
    }
}

// ---------------------------------------------------------------- the routines of her patrol
// (the knock-outs, the pepper, the sauna and the anger are in EnemyAIHexla_knockouts.cpp)

void EnemyAIHexla::pepperAnimDone() { newNav(); }

engine::Routine EnemyAIHexla::dropBearTrap() {
    co_await engine::wait(10.0f);
    // Much can happen in the ten seconds of waiting, so her state is tested only now, just before
    // she stops for the trap.
    if (hexlaIsFollow || knockedOut() || hexlaInBastu) co_return;
    agent.setSpeed(0);
    // Keeps standstillAndWalk from giving her patrol speed back while she is setting the trap; she
    // stands about a second before it appears and another after it.
    droppingBeartrap = true;
    co_await engine::wait(1.0f);
    GameObject* trap = world().settings().getInt(keys::NightMareOnOff) != 0 ? bearTrapOrganic.get() : bearTrap.get();
    Transform* at = bearTrapSP.get();
    if (trap && at) world().instantiate(*trap, at->position(), at->rotation());
    co_await engine::wait(1.0f);
    droppingBeartrap = false;
    // A catch in the meantime holds her where she struck: she does not walk off during the
    // player's death.
    if (playerGetCaught) co_return;
    agent.setSpeed(kPatrolSpeed);
    playMovingClip();
}

engine::Routine EnemyAIHexla::cleaning() {
    co_await engine::wait(15.0f);
    // The furniture reset's clean-up runs as her routine; skipped while the reset is not there.
    if (auto* furniture = on<FallenPropReset>(gameController)) startRoutine(furniture->cleanUp());
}

// ---------------------------------------------------------------- the verbs of the chase record

void EnemyAIHexla::hearNoise(bool resetSearchTimer, bool restartSafetyClock) {
    hexlaHearObject = true;
    // Breaks off a running search, so that searchClock no longer holds her at speed 0 and
    // noiseTargets can send her to the newest marker. With no marker held, she is sent to nav1.
    startTimerSearch = false;
    HexlaSearching = false;
    if (resetSearchTimer) timerSearch = 0;
    if (restartSafetyClock) resetSafeTimer = false;
}

// Only the newest marker counts: the one she holds, named kMarker. A marker a newer noise
// replaces takes the old name; with no newest marker, a lingering old one goes at once.
engine::Ref<GameObject> EnemyAIHexla::swapMarker(GameObject* markerTemplate, Vec3 position, engine::Quat rotation) {
    // Hands back the marker that lost its place, still in the world under its old name, or an
    // empty reference if there was none.
    engine::Ref<GameObject> renamed;
    if (GameObject* newest = newestMarker_.get()) {
        newest->setName(oldMarkerName());
        renamed = newest;
    } else if (GameObject* old = world().find(oldMarkerName())) {
        world().destroy(old);
    }
    // A null template leaves her with no newest marker, and noiseTargets then falls back on nav1.
    newestMarker_ = markerTemplate ? world().instantiate(*markerTemplate, position, rotation) : nullptr;
    return renamed;
}

// The same swap for callers that want the new marker itself; the result is null when none was
// made.
GameObject* EnemyAIHexla::keepMarker(GameObject* markerTemplate, Vec3 position, engine::Quat rotation) {
    swapMarker(markerTemplate, position, rotation);
    return newestMarker_.get();
}

// playerGetCaught closes the gate in fixedUpdate, and playerFallDeath makes her stand idle behind
// it.
void EnemyAIHexla::playerFell() {
    playerGetCaught = true;
    playerFallDeath = true;
}

void EnemyAIHexla::playerHidInCar() {
    playerHidingInCar = true;
    hidingInCar = true;
    playerNearHexla = false;
}

void EnemyAIHexla::playerLeftCar() {
    playerHidingInCar = false;
    hidingInCar = false;
    playerStartCar = false;
}

// Clears the flags of the single hiding places and of their kinds together, so that the two sets
// cannot disagree. playerHiding is left alone.
void EnemyAIHexla::clearHidingFlags() {
    playerHidingUnderBed = playerHidingInCoffin = playerHidingInCoffinBackyard = playerHidingInCar = false;
    hidingUnderBed1 = hidingUnderBed2 = hidingUnderBed3 = hidingInCoffin4 = hidingInCoffinBY = hidingInCar = false;
}

void EnemyAIHexla::playerTookTeddy() { playerHaveTeddy = true; }
void EnemyAIHexla::playerDroppedTeddy() { playerHaveTeddy = false; }

void EnemyAIHexla::carStarted() { playerStartCar = true; }

void EnemyAIHexla::saunaHeaterOn() { bastuswitchOn = true; }

void EnemyAIHexla::saunaHeaterOff() {
    bastuswitchOn = false;
    bastuTimer = 20;
}

void EnemyAIHexla::saunaBarDown() { bastuBomNere = true; }

void EnemyAIHexla::saunaBarUp() {
    bastuBomNere = false;
    bastuSafeTimer = 0;
}

// Stays up until resetAfterCapture takes it down.
void EnemyAIHexla::spareTheBlow() { dontHitPlayer = true; }

void EnemyAIHexla::putBackAt(const Transform* at) {
    GameObject& self = gameObject();
    // She is moved only while her object is inactive. With a null place she is switched off and on
    // again where she stands.
    self.setActive(false);
    if (at) transform().setPosition(at->position());
    self.setActive(true);
}

// Also switches the component off, and with it both resets below; morningReset switches it on
// again.
void EnemyAIHexla::endChase() {
    playerGetCaught = attackingPlayer = huntPlayer = false;
    setEnabled(false);
}

void EnemyAIHexla::resetAfterCapture() {
    endChase();
    playerFallDeath = dontHitPlayer = playerInHole = spiderIsDead = false;
    hitByPepper = hitByPepperStart = hexlaPepperReact = HexlaGonnaSmack = hexlaStandBesideCar = false;
}

// Unlike resetAfterCapture, this leaves the pepper flags, playerFallDeath and dontHitPlayer as
// they are.
void EnemyAIHexla::resetAfterUnderBed() {
    endChase();
    hexlaLookUnderBed = false;
    hidingUnderBed1 = hidingUnderBed2 = hidingUnderBed3 = playerHidingUnderBed = false;
    playerInHole = spiderIsDead = false;
}

// Both fall together: a prisondoorClosed left up would let destinationAndArrival count her as
// arrived at whatever distance.
void EnemyAIHexla::playerOutOfPrison() { playerInPrison = prisondoorClosed = false; }

void EnemyAIHexla::morningReset() {
    setEnabled(true);
    timerBed = 0;
    playerNearHexla = playerHaveTeddy = false;
    playerHiding = hexlaInBastu = false;
    restartSaunaClocks();
    bastuTimeOff = false;
}

// ---------------------------------------------------------------- registration

void EnemyAIHexla::describe(engine::ClassInfo<EnemyAIHexla>& c) {
    // Optional: what is found at start, what nothing reads, and the set pieces the house may lack.
    FIELD(c, myTransform).optional();
    FIELD(c, hexlaEye);
    FIELD(c, hexlaLock).optional();
    FIELD(c, target).optional();
    FIELD(c, bedtargetTemp1).optional();
    FIELD(c, bedtargetTemp2).optional();
    FIELD(c, bedtargetTemp3).optional();
    FIELD(c, coffintargetTemp4).optional();
    FIELD(c, coffintargetTempBY).optional();
    FIELD(c, cartargetTemp).optional();
    FIELD(c, bedCam1);
    FIELD(c, bedCam2);
    FIELD(c, bedCam3);
    FIELD(c, coffinHead1).optional();
    FIELD(c, coffinHead2).optional();
    FIELD(c, carHead).optional();
    FIELD(c, hidingUnderBed1);
    FIELD(c, hidingUnderBed2);
    FIELD(c, hidingUnderBed3);
    FIELD(c, hidingInCoffin4);
    FIELD(c, hidingInCoffinBY);
    FIELD(c, hidingInCar);
    FIELD(c, playerHiding);
    FIELD(c, playerInHole);
    FIELD(c, hexlaInBastu);
    FIELD(c, bastuswitchOn);
    FIELD(c, bastuBomNere);
    FIELD(c, bastuTimeOff);
    FIELD(c, bastuTimer);
    FIELD(c, bastuDoorTimer);
    FIELD(c, bastuDoor).optional();
    FIELD(c, bastuDoorCarv).optional();
    FIELD(c, bastuBom).optional();
    FIELD(c, StartbastuSafeTimer);
    FIELD(c, bastuSafeTimer);
    FIELD(c, player).optional();
    // Not the same field as player above: start finds that one by name and does not touch this
    // one.
    FIELD(c, Player);
    FIELD(c, playerPos).optional();
    FIELD(c, number);
    FIELD(c, speed);
    FIELD(c, nav1).optional();
    FIELD(c, nav2).optional();
    FIELD(c, nav3).optional();
    FIELD(c, nav4).optional();
    FIELD(c, nav5).optional();
    FIELD(c, nav6).optional();
    FIELD(c, nav7).optional();
    FIELD(c, nav8).optional();
    FIELD(c, nav9).optional();
    FIELD(c, nav10).optional();
    FIELD(c, nav11).optional();
    FIELD(c, nav12).optional();
    FIELD(c, nav13).optional();
    FIELD(c, nav14).optional();
    FIELD(c, nav15).optional();
    FIELD(c, nav16).optional();
    FIELD(c, seePlayer);
    FIELD(c, seePlayerTimer);
    FIELD(c, offScreenDot);
    FIELD(c, waypointStop);
    FIELD(c, waypointStart);
    FIELD(c, distanceWaypoint);
    FIELD(c, distance);
    FIELD(c, attackDistance);
    FIELD(c, waypointWaitTime);
    FIELD(c, timerOnOff);
    FIELD(c, timer);
    FIELD(c, timerSee);
    FIELD(c, timerSearch);
    FIELD(c, timerBed);
    FIELD(c, safeTimer);
    FIELD(c, resetSafeTimer);
    FIELD(c, startTimerSearch);
    FIELD(c, HexlaSearching);
    FIELD(c, HexlaSearch);
    FIELD(c, HexlaMoving);
    FIELD(c, attackingPlayer);
    FIELD(c, huntPlayer);
    FIELD(c, hexlaIsFollow);
    // The clips she uses on this holder; playClip names them by plain strings, so the spelling has
    // to agree.
    FIELD(c, animationHolder).plays({"Walk", "idle", "Look", "lookBed", "Hit", "Hit_d1"});
    FIELD(c, startWalk);
    FIELD(c, stopWalk);
    FIELD(c, startAttack);
    FIELD(c, hexlaHearPlayer);
    FIELD(c, hexlaHearObject);
    FIELD(c, playerHidingUnderBed);
    FIELD(c, playerHidingInCoffin);
    FIELD(c, playerHidingInCoffinBackyard);
    FIELD(c, playerHidingInCar);
    FIELD(c, hexlaStandBesideCar);
    FIELD(c, hexlaLookUnderBed);
    FIELD(c, allBedButtons);
    FIELD(c, playerGetCaught);
    FIELD(c, checkInstansName);
    FIELD(c, playerFallDeath);
    FIELD(c, dontHitPlayer);
    FIELD(c, doorRay);
    FIELD(c, checkGround);
    FIELD(c, seeClosedDoorTimer);
    FIELD(c, hexlaSeeDoor);
    FIELD(c, hexlaSeeLockedDoor);
    FIELD(c, stopSeeLockedDoor);
    FIELD(c, gameController);
    FIELD(c, playerCaughtLastTime);
    FIELD(c, playerHukaKnapp);
    FIELD(c, playerHukaKnappParent);
    FIELD(c, optionButton);
    FIELD(c, PlayerCoffinPos).optional();
    FIELD(c, PlayerCoffinBYPos).optional();
    FIELD(c, PlayerCarPos).optional();
    FIELD(c, coffinLock).optional();
    FIELD(c, coffinLockBY).optional();
    FIELD(c, Spider).optional();
    FIELD(c, bearTrap).optional();
    FIELD(c, bearTrapOrganic).optional();
    FIELD(c, bearTrapSP);
    FIELD(c, droppingBeartrap);
    FIELD(c, soundPlaying);
    FIELD(c, soundHolder1);
    FIELD(c, soundHolder2);
    FIELD(c, soundHolder3);
    FIELD(c, playerSounds);
    FIELD(c, hexlaSounds);
    FIELD(c, NPoints).optional();
    FIELD(c, seeStairs);
    FIELD(c, hitByArrow);
    FIELD(c, hitByGun);
    FIELD(c, hitByCar);
    FIELD(c, hitByPepper);
    FIELD(c, hitByPepperStart);
    FIELD(c, freeze);
    FIELD(c, bastuKilled);
    FIELD(c, ragdollSpawn);
    FIELD(c, hexlaRagdoll).optional();
    FIELD(c, hexlaForceRagdoll).optional();
    FIELD(c, hexlaFreezedoll).optional();
    FIELD(c, hexlaDisaper).optional();
    FIELD(c, hexlaGoneNormalText1).optional();
    FIELD(c, hexlaGoneEasyText1).optional();
    FIELD(c, hexlaGoneHardText1).optional();
    FIELD(c, hexlaGoneExtremeText1).optional();
    FIELD(c, hexlaGoneEasyShotText).optional();
    FIELD(c, hexlaGoneNormalShotText).optional();
    FIELD(c, hexlaGoneHardShotText).optional();
    FIELD(c, hexlaGoneExtremeShotText).optional();
    FIELD(c, hexlasVarSpeed);
    FIELD(c, hexlasAnimSpeed);
    FIELD(c, turnFacePlayer);
    FIELD(c, playerInPrison);
    FIELD(c, prisondoorClosed);
    FIELD(c, playerNearHexla);
    FIELD(c, HexlaGonnaSmack);
    FIELD(c, playerHaveTeddy);
    FIELD(c, spiderIsDead);
    FIELD(c, playerStartCar);
    FIELD(c, hexlaEyeColorTimerOn);
    FIELD(c, hexlaEyeColorTimer);
    FIELD(c, blindTimer);
    FIELD(c, hexlaPepperReact);
    FIELD(c, hexlaEyeColor);
    FIELD(c, teddyMusicHolder);
    FIELD(c, HexlaHuntMusicHolder);
    FIELD(c, startCarButton).optional();
    FIELD(c, forwardButton).optional();
    FIELD(c, reverseButton).optional();
    FIELD(c, engineOnSound).optional();
    FIELD(c, engineOffSound).optional();
    FIELD(c, engineStartSound).optional();
    FIELD(c, ObjectHolder).optional();
    FIELD(c, hexlaCloseTrigger).optional();
    METHOD(c, newNav);
    METHOD(c, followPlayer);
    METHOD(c, facePlayer);
    METHOD(c, facePlayerBed);
    METHOD(c, HexlaDecisions);
    METHOD(c, pepperAnimDone);
    METHOD(c, Playercaught);
}

}  // namespace game
