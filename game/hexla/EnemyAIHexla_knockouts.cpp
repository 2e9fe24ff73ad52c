// What puts Hexla out of action and how her brain answers it: the knock-outs (an arrow, a shot or
// the explosion, the car, the freeze trap, the sauna's heat), each with its clip, the body that
// takes her place and the notice the player sees; the pepper's blindness; the sauna's clocks and
// door; the anger of her eyes while the player carries her teddy. Her return after a knock-out is
// HexlaReturn's, which calls returnedAfterKnockout.

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/services/settings.h"
#include "game/common/settings_keys.h"
#include "game/day/GameOverCutscenes.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/hexla/EnemyEye.h"
#include "game/hexla/HexlaGoneText.h"
#include "game/music/NightmareHuntMusic.h"
#include "game/music/TeddyMusic.h"

namespace game {

using engine::GameObject;
using engine::Transform;

namespace {
constexpr int kPractice = 4;

void show(const engine::Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->setActive(on);
}

// The heat's first clock, and the barred door's, as every morning, her return and her leaving
// the sauna set them.
constexpr float kSaunaHeat = 15;
constexpr float kSaunaDoor = 20;
constexpr float kSaunaReopen = 30;
// How long the anger shows in her eyes after the teddy has left the player's hand.
constexpr float kAngerAfterglow = 7;
// A body due after a wait that has not come this long after its time was lost with her routine.
constexpr double kBodyLostAfter = 0.5;
}  // namespace

// ---------------------------------------------------------------- what strikes her

void EnemyAIHexla::struckByArrow() {
    hitByArrow = true;
    spiderIsDead = playerHaveTeddy = false;
}

void EnemyAIHexla::struckByShot() {
    hitByGun = true;
    spiderIsDead = playerHaveTeddy = false;
}

// The gas can's explosion knocks her out as a shot does.
void EnemyAIHexla::caughtInBlast() { struckByShot(); }

void EnemyAIHexla::struckByCar() { hitByCar = true; }

void EnemyAIHexla::frozenByTrap() { freeze = true; }

void EnemyAIHexla::sprayedWithPepper() {
    hitByPepper = hitByPepperStart = true;
    hexlaPepperReact = false;
    blindTimer = kBlindSeconds;
}

void EnemyAIHexla::returnedAfterKnockout() {
    bool wasBlind = hitByPepper;
    hitByArrow = hitByGun = hitByCar = freeze = hexlaStandBesideCar = bastuKilled = ragdollSpawn = false;
    hexlaInBastu = false;
    restartSaunaClocks();
    bastuTimeOff = huntPlayer = hexlaIsFollow = hitByPepperStart = hexlaPepperReact = hitByPepper = false;
    seePlayer = false;
    waypointStop = true;
    bodyDue_ = false;
    // A blindness that her return cuts short ends as the blindness does, or she would stay
    // without her eye and her collider.
    if (wasBlind) {
        setSight(true);
        show(hexlaCloseTrigger, false);
        show(hexlaLock, false);
        blindTimer = kBlindSeconds;
    }
    // The arrow, the car and the freeze trap untagged her; weapons, traps and zones know her by
    // the tag again.
    gameObject().setTag("hexla");
    if (!playerHaveTeddy) {
        spiderIsDead = false;
    } else if (!spiderIsDead) {
        agent.setSpeed(hexlasVarSpeed);  // the player still carries the teddy
        clips.setSpeed("Walk", hexlasAnimSpeed);
    } else {
        playerHaveTeddy = spiderIsDead = false;  // the spider's death is forgiven
    }
}

// ---------------------------------------------------------------- section 1: anger

void EnemyAIHexla::angerColour(float dt) {
    if (difficulty() == kPractice) return;
    auto* eyes = on<engine::MeshRenderer>(hexlaEyeColor);
    if (playerHaveTeddy && !freeze) {
        if (eyes) eyes->setColor(kAngryEyes);
        hexlaEyeColorTimer = 0;
        hexlaEyeColorTimerOn = true;
        if (TeddyMusic* m = teddyMusicHolder.get()) m->startFade = true;
    } else if (hexlaEyeColorTimerOn) {
        hexlaEyeColorTimer += dt;
        if (hexlaEyeColorTimer > kAngerAfterglow) {
            hexlaEyeColorTimerOn = false;
            hexlaEyeColorTimer = 0;
            if (eyes) eyes->setColor(kCalmEyes);
            if (TeddyMusic* m = teddyMusicHolder.get()) m->startFade = false;
        }
    }
}

// ---------------------------------------------------------------- section 6: a knock-out begins

void EnemyAIHexla::knockoutStart() {
    if (bodyDue_ && world().time().time > dueAt_ + kBodyLostAfter) putDueBody();
    enum { None, Arrow, Gun, Car, Freeze } hit = None;
    if (hitByArrow)
        hit = Arrow;
    else if (hitByGun)
        hit = Gun;
    else if (hitByCar)
        hit = Car;
    else if (freeze)
        hit = Freeze;
    if (hit == None) return;
    if (NightmareHuntMusic* m = huntMusic()) m->hexlaDead = true;
    if (ragdollSpawn) return;
    ragdollSpawn = true;
    agent.setSpeed(0);
    if (hit != Gun) gameObject().setTag("Untagged");
    switch (hit) {
        case Arrow:
            clips.setSpeed("arrowHit", 0.8f);
            playClip("arrowHit");
            startRoutine(hexlaHitByArrow());
            break;
        case Gun:
            hexlaHitByGun();
            break;
        case Car:
            hexlaHitByCar();
            break;
        case Freeze:
            clips.setSpeed("freezeTrap", 1);
            playClip("freezeTrap");
            startRoutine(hexlaFreeze());
            break;
        case None:
            break;
    }
    huntPlayer = false;
}

void EnemyAIHexla::hexlaHitByCar() { putBodyInPlace(Body::Ragdoll, Notice::Plain); }

void EnemyAIHexla::hexlaHitByGun() { putBodyInPlace(Body::Thrown, Notice::Shot); }

engine::Routine EnemyAIHexla::hexlaHitByArrow() {
    expectBody(Body::Ragdoll, 3);
    co_await engine::wait(3.0f);
    putDueBody();
}

engine::Routine EnemyAIHexla::hexlaFreeze() {
    expectBody(Body::Statue, 2.5f);
    co_await engine::wait(2.5f);
    putDueBody();
}

void EnemyAIHexla::expectBody(Body body, float seconds) {
    bodyDue_ = true;
    dueBody_ = body;
    dueAt_ = world().time().time + seconds;
}

void EnemyAIHexla::putDueBody() {
    if (!bodyDue_) return;  // already put there, or her return came first
    putBodyInPlace(dueBody_, Notice::Plain);
}

void EnemyAIHexla::putBodyInPlace(Body body, Notice notice) {
    bodyDue_ = false;
    if (auto* cutscenes = on<GameOverCutscenes>(gameController); cutscenes && cutscenes->endSceneRunning) return;
    const engine::Ref<Transform>& templ = body == Body::Ragdoll  ? hexlaRagdoll
                                          : body == Body::Thrown ? hexlaForceRagdoll
                                                                 : hexlaFreezedoll;
    if (Transform* t = templ.get())
        world().instantiate(t->gameObject(), transform().position(), transform().rotation());
    show(hexlaDisaper, false);
    showGoneNotice(notice);
}

void EnemyAIHexla::showGoneNotice(Notice notice) {
    const engine::Ref<GameObject>* text = nullptr;
    bool shot = notice == Notice::Shot;
    switch (difficulty()) {
        case 0:
            text = shot ? &hexlaGoneNormalShotText : &hexlaGoneNormalText1;
            break;
        case 1:
            text = shot ? &hexlaGoneEasyShotText : &hexlaGoneEasyText1;
            break;
        case 2:
            text = shot ? &hexlaGoneHardShotText : &hexlaGoneHardText1;
            break;
        case 3:
            text = shot ? &hexlaGoneExtremeShotText : &hexlaGoneExtremeText1;
            break;
        default:
            return;  // Practice shows none
    }
    if (auto* gone = on<HexlaGoneText>(*text)) gone->showNotice();
}

// ---------------------------------------------------------------- section 16: the sauna

void EnemyAIHexla::sauna(float dt) {
    if (!hexlaInBastu) return;
    if (bastuswitchOn && bastuBomNere && !freeze) {
        // The heat kills only a Hexla still on her feet: one already knocked out in there keeps
        // the one body and the one return of that knock-out.
        if (!hitByArrow && !hitByGun && !hitByCar && !ragdollSpawn) {
            bastuTimer -= dt;
            if (bastuTimer <= 0) {
                hexlaInBastu = false;
                bastuKilled = true;
                ragdollSpawn = true;  // her knock-out has begun: a later hit adds no second body
                // She dies where she stands, as every knock-out stops her: her unseen self would
                // walk on to where she was going, her body would lie where that walk had taken
                // her 3 s later, and once the bar is lifted she would walk out of the sauna.
                agent.setSpeed(0);
                startRoutine(hexlaHitByArrow());
            }
        }
        bastuDoorTimer -= dt;
        if (!bastuTimeOff && bastuDoorTimer <= 0) lockSaunaDoor();
    } else if (!bastuswitchOn) {
        if (bastuBomNere && !freeze) {
            if (!bastuTimeOff) {
                bastuDoorTimer -= dt;
                if (bastuDoorTimer <= 0) {
                    lockSaunaDoor();
                    StartbastuSafeTimer = true;
                }
            }
            if (StartbastuSafeTimer) {
                bastuSafeTimer += dt;
                if (bastuSafeTimer >= kSaunaReopen) {
                    StartbastuSafeTimer = false;
                    Clips(bastuDoor.get()).play("InnerdoorOpen");
                }
            }
        } else if (!bastuBomNere) {
            bastuDoorTimer = kSaunaDoor;
        }
    }
}

void EnemyAIHexla::restartSaunaClocks() {
    bastuTimer = kSaunaHeat;
    bastuDoorTimer = kSaunaDoor;
}

void EnemyAIHexla::lockSaunaDoor() {
    bastuTimeOff = true;
    if (GameObject* door = bastuDoor.get()) door->setTag("innerdoorLocked");
    if (auto* carve = on<engine::NavMeshObstacle>(bastuDoorCarv)) carve->carving = false;
}

// ---------------------------------------------------------------- section 17: the pepper

void EnemyAIHexla::setSight(bool on) {
    if (engine::Collider* c = firstCollider(&gameObject())) c->setEnabled(on);
    if (Transform* eye = hexlaEye.get())
        if (auto* e = eye->gameObject().getComponent<EnemyEye>()) e->setEnabled(on);
}

void EnemyAIHexla::pepperBlindness(float dt) {
    if (hitByPepper && playerGetCaught) {
        show(hexlaLock, false);
        setSight(true);
        blindTimer = kBlindSeconds;
    }
    if (hitByPepper && !playerGetCaught) {
        huntPlayer = false;
        if (nightmare())
            if (NightmareHuntMusic* m = huntMusic()) m->startFade = false;
        show(hexlaLock, true);
        seePlayer = hexlaIsFollow = playerNearHexla = false;
        setSight(false);
        blindTimer -= dt;
        if (blindTimer < 0) {
            setSight(true);
            show(hexlaCloseTrigger, false);
            show(hexlaLock, false);
            hitByPepper = false;
            blindTimer = kBlindSeconds;
            hexlaPepperReact = true;
            hexlaHitByPepper();
        } else if (!hexlaPepperReact) {
            hexlaPepperReact = true;
            hexlaHitByPepper();
        }
    }
    if (hitByPepperStart && !clips.isPlaying("pepperHit")) {
        hitByPepperStart = false;
        pepperAnimDone();
    }
}

void EnemyAIHexla::hexlaHitByPepper() {
    agent.setSpeed(0);
    playClip("pepperHit");
}

}  // namespace game
