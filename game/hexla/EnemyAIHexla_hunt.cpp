// The dangerous half of Hexla's brain: the hunt, her door ray, the hiding checks and the catch.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/creatures/AtticSpider.h"
#include "game/creatures/UnderBedView.h"
#include "game/day/UnderBedEndOfDay.h"
#include "game/escape/CarState.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/music/NightmareHuntMusic.h"
#include "game/player/CrouchButton.h"
#include "game/player/HurtOverlays.h"
#include "game/sounds/ClipHolder.h"
#include "game/sounds/SoundEffects.h"

namespace game {

using engine::GameObject;
using engine::Transform;
using engine::Vec3;

namespace {
// The difficulty in which neither a carried teddy nor a started car sets off the hunt below; there
// it takes sight of the player.
constexpr int kPractice = 4;

// A handle that gives null is passed over, so callers need not test the scene's references first.
void show(const engine::Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

// Where the player hides, for the pull-out of a catch.
enum Hide { InCoffin = 1, InBackyardCoffin = 2, InCar = 3 };
}  // namespace

// ---------------------------------------------------------------- hunt start and loss of sight

void EnemyAIHexla::beginHunt() {
    // huntPlayer is set before anything else, so huntStartAndLoss does not come back here on its
    // next step. A follow that is already running keeps its target and clocks, since followPlayer
    // is called just when the follow begins.
    huntPlayer = true;
    if (nightmare())
        if (auto* m = huntMusic()) m->startFade = true;
    if (!hexlaIsFollow) {
        hexlaIsFollow = true;
        followPlayer();
    }
}

// Works in three stages on the same flags: a reason to hunt starts the follow, the follow then
// arms or disarms the loss clock by sight, and the clock ends the hunt after 6 s. Outside practice
// a carried teddy sets timerSee back to 0 in the first stage of each step, so with steps of 0.02 s
// the clock stands at 0.02 and the hunt does not run out. Looking under a bed or being knocked out
// suspends that reset.
void EnemyAIHexla::huntStartAndLoss(float dt) {
    bool practice = difficulty() == kPractice;
    if (seePlayer || (playerHaveTeddy && !practice)) {
        if (!hexlaLookUnderBed && !knockedOut()) {
            hexlaHearPlayer = hexlaHearObject = false;
            timerSee = safeTimer = 0;
            if (!huntPlayer) beginHunt();
        }
    } else if (playerStartCar && !practice) {
        if (!hexlaLookUnderBed && !knockedOut()) {
            hexlaHearPlayer = hexlaHearObject = false;
            timerSee = safeTimer = 0;
            seePlayer = true;  // she knows where the car is
            if (!huntPlayer) beginHunt();
        }
    }
    if (hexlaIsFollow && !knockedOut()) {
        if (seePlayer) {
            seePlayerTimer = false;
            timerSee = safeTimer = 0;
        } else {
            seePlayerTimer = true;
        }
    }
    if (seePlayerTimer && !knockedOut()) {
        timerSee += dt;
        if (timerSee >= 6) {
            // Six seconds without sight, 300 steps of 0.02 s, turn the hunt into a search. All
            // three flags must fall together: with hexlaIsFollow left set, the stage above would
            // arm the clock again on the next step.
            seePlayerTimer = huntPlayer = hexlaIsFollow = false;
            if (nightmare())
                if (auto* m = huntMusic()) m->startFade = false;
            timerSee = safeTimer = 0;
            startTimerSearch = HexlaSearching = true;
        }
    }
}

// Aims her at the player again and cancels a running search. Besides beginHunt, hidingChecks calls
// it on the steps of a follow in which the player is in no hiding place, so whatever it sets is
// renewed continually.
void EnemyAIHexla::followPlayer() {
    if (knockedOut()) return;
    droppingBeartrap = false;
    // The door ray runs earlier in the same step. Without this test the chase speed would
    // overwrite the 0 that holdAtDoor has just set, and she would not stop at a door.
    if (!hexlaSeeDoor && !hexlaSeeLockedDoor) agent.setSpeed(hexlasVarSpeed);
    agent.setStoppingDistance(2);
    playMovingClip();
    clips.setSpeed("Walk", hexlasAnimSpeed);
    target = player;
    startTimerSearch = HexlaSearching = false;
    timerSearch = 0;
}

// ---------------------------------------------------------------- doors

void EnemyAIHexla::resumeAfterDoor() {
    // Clearing the mark first tells doorRayStep that her speed is her own again. A follow takes
    // the chase speeds from the record, anything else the patrol's 1.2 with the walk clip at 0.9.
    heldByDoor_ = false;
    playMovingClip();
    if (hexlaIsFollow) {
        agent.setSpeed(hexlasVarSpeed);
        clips.setSpeed("Walk", hexlasAnimSpeed);
    } else {
        agent.setSpeed(kPatrolSpeed);
        clips.setSpeed("Walk", kPatrolWalkSpeed);
    }
}

// Forgets the noise that may have led her here and draws a new number before newNav, which picks
// the waypoint from it. The door clock goes back to 0, so the next door gets its full time.
void EnemyAIHexla::giveUpDoor() {
    hexlaSeeLockedDoor = false;
    seeClosedDoorTimer = 0;
    hexlaHearPlayer = hexlaHearObject = false;
    drawNumber();
    newNav();
}

// The mark records that a door caused the standstill. doorRayStep resumes her by it when the ray
// is clear, and leaves alone a speed of 0 that came from a catch or a hiding place.
void EnemyAIHexla::holdAtDoor() {
    agent.setSpeed(0);
    heldByDoor_ = true;
}

// A closed door on her way: she stands (unless she sees the player) and opens it after 2 s.
void EnemyAIHexla::waitAtDoor(GameObject* door, const char* openClip, float dt) {
    // The flag keeps followPlayer from restoring her speed while the door is shut. The clock below
    // runs whether or not she stands, so a player in sight spares her the stop but not the 2 s
    // before the door opens.
    hexlaSeeDoor = true;
    if (!seePlayer) {
        if (playerHaveTeddy || playerStartCar)
            playClip("idle");
        else
            holdAtDoor();
    }
    seeClosedDoorTimer += dt;
    if (agentStill()) playClip("idle");
    if (seeClosedDoorTimer >= 2) {
        Clips(door).play(openClip);
        resumeAfterDoor();
        seeClosedDoorTimer = 0;
    }
}

// A locked door: she rattles it for 2 s, walks on from 4 s and gives it up at 10 s.
void EnemyAIHexla::rattleLockedDoor(GameObject* door, const char* rattleClip, const char* tryClip, float dt) {
    // From 4 s on, the hold and the resume both happen in one step, and the resume comes later and
    // wins. At 3 s neither clip plays and she stands, at 5 s she walks with the door's second
    // clip, and at 10 s she takes a new waypoint.
    hexlaSeeLockedDoor = true;
    seeClosedDoorTimer += dt;
    if (!seePlayer) {
        if (playerHaveTeddy || playerStartCar)
            playClip("idle");
        else
            holdAtDoor();
    }
    if (agentStill()) {
        playClip("idle");
        holdAtDoor();
    }
    if (seeClosedDoorTimer <= 2 && rattleClip) Clips(door).play(rattleClip);
    if (seeClosedDoorTimer >= 4) {
        // The steel door passes null here, so it plays no second clip, though she walks on from 4
        // s just the same.
        if (tryClip) Clips(door).play(tryClip);
        resumeAfterDoor();
    }
    if (seeClosedDoorTimer >= 10 && hexlaSeeLockedDoor) {
        giveUpDoor();
        // Makes doorRayStep pass over locked doors until the ray misses or meets something
        // "Untagged". Otherwise she would begin another 10 s at this door while turning away from
        // it.
        stopSeeLockedDoor = true;
    }
}

// Looks 3 units ahead from doorRay and chooses by the tag of what it hits. A tag not listed here
// changes nothing, so the door flags keep their values from the step before.
void EnemyAIHexla::doorRayStep(float dt) {
    GameObject* origin = doorRay.get();
    if (!origin) return;
    Hit hit;
    if (!raycast(world(), origin->transform().position(), origin->transform().forward(), 3, hit)) {
        // The flags are cleared even when she is knocked out, so no old door holds her speed back
        // later; the resume and the walk clip wait until she is on her feet.
        hexlaSeeDoor = hexlaSeeLockedDoor = stopSeeLockedDoor = false;
        if (heldByDoor_ && !knockedOut()) resumeAfterDoor();
        if (!knockedOut() && !agentStill()) playClip("Walk");
        return;
    }
    if (knockedOut()) return;
    GameObject* door = hit.object;
    const std::string& tag = door->tag();
    if (tag == "innerdoorClosed") {
        waitAtDoor(door, "InnerdoorOpen_d2", dt);
    } else if (tag == "innerdoorLocked") {
        if (!stopSeeLockedDoor) rattleLockedDoor(door, "InnerdoorLocked_d2", "InnerdoorOpen_d3", dt);
    } else if (tag == "steeldoorLocked") {
        if (!stopSeeLockedDoor) rattleLockedDoor(door, "InnerdoorLocked", nullptr, dt);
    } else if (tag == "bastudoorLocked") {
        if (stopSeeLockedDoor) return;
        // Unlike the other locked doors, this one plays no clip, and she stops here even while the
        // player carries the teddy or has started the car, unless she sees the player.
        hexlaSeeLockedDoor = true;
        seeClosedDoorTimer += dt;
        if (!seePlayer) {
            playClip("idle");
            holdAtDoor();
        }
        if (agentStill()) playClip("idle");
        if (seeClosedDoorTimer >= 4) resumeAfterDoor();
        if (seeClosedDoorTimer >= 10) giveUpDoor();  // she may stop at the sauna door again
    } else if (tag == "smalldoorClosed") {
        waitAtDoor(door, "SmallDoorOpen_d1", dt);
    } else if (tag == "garde1Closed") {
        hexlaSeeDoor = true;
        // Outside a follow this door is just noted. In a follow she stops and opens it after 2 s
        // if the player is hiding and out of her sight.
        if (!hexlaIsFollow) return;
        if (seePlayer) {
            seePlayerTimer = false;
            timerSee = safeTimer = 0;
        } else if (playerHiding) {
            holdAtDoor();
            seeClosedDoorTimer += dt;
            if (agentStill()) playClip("idle");
            if (seeClosedDoorTimer >= 2) {
                Clips(door).play("Garde1Open_d1");
                resumeAfterDoor();
                seeClosedDoorTimer = 0;
            }
        }
        seePlayerTimer = true;
    } else if (tag == "Untagged") {
        hexlaSeeDoor = hexlaSeeLockedDoor = stopSeeLockedDoor = false;
        if (heldByDoor_) resumeAfterDoor();
        if (!agentStill()) playClip("Walk");
    }
}

// ---------------------------------------------------------------- the catch

void EnemyAIHexla::catchTest() {
    // A player under a bed is left to the under-bed check: catching the hidden player here would
    // stop her for the rest of the day with no capture to end it.
    if (distance < attackDistance && seePlayer && !hexlaLookUnderBed && !playerHidingUnderBed &&
        !playerHidingInCoffin && !playerHidingInCoffinBackyard && !playerHidingInCar && !knockedOut() &&
        !playerInHole && !playerGetCaught) {
        // Set before the routine starts: the test above reads playerGetCaught, so the next step
        // cannot start a second catch. Players in coffins, under beds and in the car are excluded
        // here because hidingChecks takes them after a wait.
        playerGetCaught = attackingPlayer = true;
        startRoutine(Playercaught());
        if (Transform* p = playerPos.get()) transform().lookAt(p->position());
    }
}

// Puts the player back into the world from a coffin or the car.
void EnemyAIHexla::pullOutOfHiding(int where) {
    // The player is moved while still switched off and shown afterwards, so it appears at the exit
    // point and not inside the hiding place. Any value other than the two coffins is treated as
    // the car, so callers must not pass 0.
    Transform* p = player.get();
    Transform* at = where == InCoffin           ? PlayerCoffinPos.get()
                    : where == InBackyardCoffin ? PlayerCoffinBYPos.get()
                                                : PlayerCarPos.get();
    if (p && at) p->setPosition(at->position());
    show(Player, true);
    if (where == InCoffin) {
        show(coffinHead1, false);
        if (GameObject* lid = coffinLock.get()) lid->transform().setLocalEulerAngles(Vec3(-153.846f, 0, 0));
    } else if (where == InBackyardCoffin) {
        show(coffinHead2, false);
        if (GameObject* lid = coffinLockBY.get()) lid->transform().setLocalEulerAngles(Vec3(165.669f, 0, 0));
    } else {
        show(carHead, false);
    }
    agent.setSpeed(0);
}

// The start of a blow, shared by the coffins and the open floor; the car has its own copy of these
// steps with its sounds between them. The hurt overlay is left to the caller, which shows it 0.9 s
// later.
void EnemyAIHexla::blow(const char* clip) {
    if (CrouchButton* crouch = playerHukaKnapp.get()) crouch->standUp();
    show(playerHukaKnappParent, false);
    playClip(clip);
    takePlayer();
    if (nightmare())
        if (auto* m = huntMusic()) m->hexlaSmackPlayer = m->playerCaught = true;
}

// Runs one of two endings, chosen by playerCaughtLastTime: unset, the player is taken without a
// blow; set, she strikes first and the hurt overlay follows. A player under a bed merely stops her
// in both, since that ending runs on UnderBedEndOfDay. The hiding place is read once at the start,
// so flags that change during the waits do not alter the path taken.
engine::Routine EnemyAIHexla::Playercaught() {
    if (knockedOut() || playerInHole) co_return;
    int where = playerHidingInCoffin           ? InCoffin
                : playerHidingInCoffinBackyard ? InBackyardCoffin
                : playerHidingInCar            ? InCar
                                               : 0;
    if (!playerCaughtLastTime) {
        if (!playerHidingUnderBed) {
            // The capture sequence runs on the player; a player still lying in a coffin or the
            // car is inactive and would never be taken, so it is put back into the world first.
            if (where) {
                pullOutOfHiding(where);
                if (where == InCar) {
                    show(engineOnSound, false);
                    show(engineOffSound, true);
                    show(engineStartSound, false);
                    // Left set, playerStartCar would make huntStartAndLoss give her sight of the
                    // player again on the next step, outside practice.
                    playerStartCar = hexlaStandBesideCar = false;
                    show(ObjectHolder, true);
                }
            }
            if (CrouchButton* crouch = playerHukaKnapp.get()) crouch->standUp();
            show(playerHukaKnappParent, false);
            if (agentStill()) playClip("idle");
            takePlayer();
            HexlaGonnaSmack = false;
        }
        agent.setSpeed(0);
        co_return;
    }
    if (playerHidingUnderBed) {
        agent.setSpeed(0);
        co_return;
    }
    if (where) pullOutOfHiding(where);
    // A player pulled out of a hiding place needs no stop here, because pullOutOfHiding has
    // already set her speed to 0.
    if (!where) {
        playerNearHexla = HexlaGonnaSmack = false;
        agent.setSpeed(0);
    }
    // With this flag she just stands idle: no blow, no call to takePlayer and no overlay.
    if (dontHitPlayer) {
        playClip("idle");
        agent.setSpeed(0);
        co_return;
    }
    if (where == InCar) {
        if (CrouchButton* crouch = playerHukaKnapp.get()) crouch->standUp();
        show(playerHukaKnappParent, false);
        playClip("Hit");
        takePlayer();
        if (SoundEffects* sfx = playerSounds.get()) sfx->CarOut();
        if (nightmare())
            if (auto* m = huntMusic()) m->hexlaSmackPlayer = m->playerCaught = true;
        show(engineOnSound, false);
        show(engineOffSound, true);
        show(engineStartSound, false);
        playerStartCar = hexlaStandBesideCar = false;
        show(ObjectHolder, true);
        co_await engine::wait(0.6f);
        co_await engine::wait(0.3f);
        if (auto* overlays = on<HurtOverlays>(gameController)) overlays->playerHit();
        HexlaGonnaSmack = false;
        // The engine-off sound was switched on when the player was pulled out, so it has had the
        // 0.9 s of the blow to play.
        show(engineOffSound, false);
        agent.setSpeed(0);
        co_return;
    }
    if (where) {
        blow("Hit");
        co_await engine::wait(0.6f);
        co_await engine::wait(0.3f);
        if (auto* overlays = on<HurtOverlays>(gameController)) overlays->playerHit();
        HexlaGonnaSmack = false;
        agent.setSpeed(0);
        co_return;
    }
    blow("Hit_d1");
    if (AtticSpider* s = Spider.get(); s && s->gameObject().activeInHierarchy()) s->hexlaCaughtPlayer();
    // The two waits mark two moments of the blow: the player's hit sound at 0.6 s and the overlay
    // at 0.9 s.
    co_await engine::wait(0.6f);
    if (SoundEffects* sfx = playerSounds.get()) sfx->playerGetHit();
    co_await engine::wait(0.3f);
    if (auto* overlays = on<HurtOverlays>(gameController)) overlays->playerHit();
    agent.setSpeed(0);
}

// ---------------------------------------------------------------- hiding checks and steering

void EnemyAIHexla::startHidingCatch() {
    show(optionButton, false);
    // With timerBed left at 3 or more, hidingChecks would start another Playercaught on the very
    // next step.
    timerBed = safeTimer = 0;
    show(allBedButtons, false);
    startRoutine(Playercaught());
}

// Acts when distanceWaypoint is under 4 during a follow: she stops, faces the hiding place and
// counts timerBed to 3 s before the catch. `handled` means that a hiding place has steered her in
// this step, so the renewal of the follow at the end must not run.
void EnemyAIHexla::hidingChecks(float dt) {
    bool handled = false;
    if (distanceWaypoint < 4 && hexlaIsFollow) {
        if (playerHidingUnderBed) {
            handled = true;
            if (!hexlaLookUnderBed && !agentStill()) playClip("idle");
            agent.setSpeed(0);
            facePlayerBed();
            if (!hexlaLookUnderBed) timerBed += dt;
            if (timerBed >= 3 && playerHidingUnderBed) {
                show(optionButton, false);
                playClip("lookBed");
                // From here on timerBed no longer counts and stays at 0, so the ending under the
                // bed is started once. The flag also keeps huntStartAndLoss and catchTest from
                // acting on the player.
                hexlaLookUnderBed = true;
                timerBed = safeTimer = 0;
                show(allBedButtons, false);
                // The three arrays go together by index: hidingUnderBed2 is n = 1 and picks
                // bedCam2 and soundHolder2.
                const bool beds[3] = {hidingUnderBed1, hidingUnderBed2, hidingUnderBed3};
                const engine::Ref<GameObject>* cams[3] = {&bedCam1, &bedCam2, &bedCam3};
                const engine::Ref<ClipHolder>* holders[3] = {&soundHolder1, &soundHolder2, &soundHolder3};
                for (int n = 0; n < 3; ++n) {
                    if (!beds[n]) continue;
                    if (auto* eyes = on<UnderBedView>(*cams[n])) eyes->lookAtHexla = true;
                    // Lets one bed's sound through per pass, should more than one bed flag be set;
                    // the flag is dropped again after the loop.
                    if (!soundPlaying) {
                        soundPlaying = true;
                        if (ClipHolder* bed = holders[n]->get()) bed->play();
                    }
                }
                // The end of the day under the bed runs on the day cycle's component, which stays
                // active while it puts her back (a routine of hers would end with that).
                if (auto* underBed = on<UnderBedEndOfDay>(gameController))
                    underBed->startRoutine(underBed->EndDayUnderBed());
                soundPlaying = false;
            }
        } else if (playerHidingInCoffin || playerHidingInCoffinBackyard) {
            handled = true;
            agent.setSpeed(0);
            facePlayerBed();
            if (!agentStill()) playClip("idle");
            if (!hexlaLookUnderBed) timerBed += dt;
            if (timerBed >= 3 && (playerHidingInCoffin || playerHidingInCoffinBackyard)) startHidingCatch();
        } else if (playerHidingInCar && hexlaStandBesideCar) {
            handled = true;
            auto* car = on<CarState>(gameController);
            // A moving car freezes the count without resetting it: after 2 s beside the car, one
            // more second at rest completes the catch. Without a CarState the car counts as
            // standing.
            if (!car || !car->carMoving) {
                agent.setSpeed(0);
                facePlayerBed();
                if (!agentStill()) playClip("idle");
                if (!hexlaLookUnderBed) timerBed += dt;
                if (timerBed >= 3 && playerHidingInCar) {
                    show(startCarButton, false);
                    show(forwardButton, false);
                    show(reverseButton, false);
                    startHidingCatch();
                }
            }
        }
    }
    if (handled) return;
    // For a hidden player farther off, the target must stay on the hiding place; followPlayer
    // would write the player back into it.
    bool hidden = playerHidingUnderBed || playerHidingInCoffin || playerHidingInCoffinBackyard || playerHidingInCar;
    if (!hidden && hexlaIsFollow) followPlayer();
}

// Sends her to the hiding place when she still has sight of the player at the moment of hiding;
// otherwise the target stays as it was.
void EnemyAIHexla::hidingPlaceTargets() {
    if (!seePlayer || !hexlaIsFollow) return;
    if (playerHidingUnderBed) {
        if (hidingUnderBed1) target = bedtargetTemp1;
        if (hidingUnderBed2) target = bedtargetTemp2;
        if (hidingUnderBed3) target = bedtargetTemp3;
        // Dropping sight starts the 6 s loss clock. Unless sight returns, or the teddy or the car
        // keeps the hunt alive, the 3 s wait at the bed must fit into it: getting near after 2 s
        // she looks under the bed at 5 s, but getting near after 4 s she loses the hunt first.
        seePlayer = false;
        agent.setStoppingDistance(2);
        droppingBeartrap = false;
    } else if (playerHidingInCoffin) {
        target = coffintargetTemp4;
    } else if (playerHidingInCoffinBackyard) {
        target = coffintargetTempBY;
    } else if (playerHidingInCar) {
        target = cartargetTemp;
    }
}

// Between 4 and 6 units nothing changes, so playerNearHexla does not flicker at a single limit.
// Without a follow, a target still on the player or a set HexlaGonnaSmack keeps the flag even
// beyond 6.
void EnemyAIHexla::HexlaDecisions() {
    if (knockedOut()) return;
    if (hexlaIsFollow) {
        if (distance < 4) {
            facePlayer();
            return;
        }
        if (distance > 6) playerNearHexla = false;
    } else if (distance > 6 && !(target == player) && !HexlaGonnaSmack) {
        playerNearHexla = false;
    }
}

// Turns towards `target`, which may be a hiding place instead of the player. The turn is limited
// per call: speed 5 and a step of 0.02 s allow 0.1 radians.
void EnemyAIHexla::facePlayer() {
    if (knockedOut()) return;
    if (Transform* t = target.get()) turnTowards(t->position(), speed * world().time().deltaTime);
}

void EnemyAIHexla::facePlayerBed() {
    // Flags and points match by index, the beds first, then the coffins, then the car. A point
    // that is not set is skipped, and if several flags are set the last one decides where she
    // faces.
    const bool flags[6] = {hidingUnderBed1, hidingUnderBed2,  hidingUnderBed3,
                           hidingInCoffin4, hidingInCoffinBY, hidingInCar};
    const engine::Ref<Transform>* points[6] = {&bedtargetTemp1,    &bedtargetTemp2,     &bedtargetTemp3,
                                               &coffintargetTemp4, &coffintargetTempBY, &cartargetTemp};
    for (int i = 0; i < 6; ++i) {
        Transform* sp = flags[i] ? points[i]->get() : nullptr;
        if (!sp) continue;
        transform().lookAt(sp->position());
        turnTowards(sp->position(), speed * world().time().deltaTime);
    }
}

void EnemyAIHexla::turnToNearPlayer(float dt) {
    Transform* p = playerPos.get();
    // Uses the player's own position, not `target`, so she can turn to someone close by while
    // walking elsewhere. A catch or a hidden player ends the turning.
    if (playerNearHexla && !playerGetCaught && !playerHiding && p) turnTowards(p->position(), speed * dt);
}

// ---------------------------------------------------------------- her own trigger

void EnemyAIHexla::onTriggerStay(engine::Collider& other) {
    // While playerHiding is set, as in the hole or the locked cell, touching her trigger gives the
    // player away no more than being out of reach would.
    if (!other.gameObject().compareTag("Player") || knockedOut() || playerHiding) return;
    playerNearHexla = HexlaGonnaSmack = true;
    target = player;
}

void EnemyAIHexla::onTriggerExit(engine::Collider& other) {
    // playerNearHexla stays set on leaving the trigger; HexlaDecisions clears it once the distance
    // passes 6.
    if (other.gameObject().compareTag("Player")) HexlaGonnaSmack = false;
}

}  // namespace game
