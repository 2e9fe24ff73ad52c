#include "game/flow/playerCaughtUnderBed.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/touch_controls.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/enemies/EnemyAIHexla.h"
#include "game/enemies/bedEyes.h"
#include "game/enemies/fadeUpDownHexlaHunt.h"
#include "game/enemies/fadeUpDownTeddyMusic.h"
#include "game/flow/endDay.h"
#include "game/flow/resetDay.h"
#include "game/flow/startNewDay.h"
#include "game/house/backgroundSound.h"
#include "game/house/furnitureControlls.h"
#include "game/house/openDoors.h"
#include "game/items/PickUp.h"
#include "game/player/HideButton.h"

namespace game {

void playerCaughtUnderBed::start() { ads = findAdHub(world()); }

void playerCaughtUnderBed::setRaysBlocked(bool blocked) {
    if (openDoors* doors = DoorHolder.get()) doors->playerTaken = blocked;
    if (PickUp* ray = PickUpHolder.get()) ray->playerTaken = blocked;
}

void playerCaughtUnderBed::beartrapDestroy() { destroySprungTraps(world(), beartraps); }

void playerCaughtUnderBed::leaveBeds() {
    struct Bed {
        Obj* holder;
        engine::Ref<bedEyes>* cam;
        float yaw;
    };
    const Bed beds[] = {
        {&bedCam1Holder, &bedCam1, -90}, {&bedCam2Holder, &bedCam2, 90}, {&bedCam3Holder, &bedCam3, 270}};
    for (const Bed& b : beds) {
        if (!activeSelf(*b.holder)) continue;
        if (bedEyes* eyes = b.cam->get()) {
            eyes->lookAtHexla = false;
            if (auto* look = eyes->playerStopscript.get()) look->setEnabled(true);
            eyes->transform().setLocalEulerAngles({0, b.yaw, 0});
        }
        setActive(*b.holder, false);
    }
    for (engine::Ref<HideButton>* ref : {&bedButton1, &bedButton2, &bedButton3}) {
        HideButton* b = ref->get();
        if (!b || !b->gameObject().activeSelf()) continue;
        b->PlayerHiding = false;
        b->gameObject().setActive(false);
    }
}

engine::Routine playerCaughtUnderBed::EndDayUnderBed() {
    setActive(mittPrick, false);
    co_await engine::wait(1.7f);

    if (auto* m = teddyMusicHolder.get()) m->playerCaught = true;
    if (auto* m = hexlaHuntMusicHolder.get()) m->playerCaught = true;
    fadeAlpha(blackScreenTexture, 1, 0.2f);
    setAlpha(joystickTexture, 0.5f);
    setAlpha(joystickRingTexture, 0.5f);
    setActive(joystick, false);
    co_await engine::wait(2.0f);

    if (ads.get()) {
        ads.get()->call("ShowInterstitial");
        log("Under Bed");
    }
    if (backgroundSound* s = soundHolder2.get()) s->fadeDown = true;
    co_await engine::wait(3.0f);

    setActive(allBedButtons, true);
    leaveBeds();
    setActive(Player, true);
    setRaysBlocked(true);
    if (auto* cam = playerCam.get()) cam->setLocalEulerAngles({0, 0, 0});
    co_await engine::wait(0.1f);

    setRaysBlocked(false);
    setActive(Player, false);
    setActive(dropButtonHolder, true);
    setActive(shootButtonHolder, true);
    setActive(dropButton, false);
    setActive(playerInBedCam, true);
    placeAt(Player.get(), PlayerStartPos);
    EnemyAIHexla* ai = Hexla.get();
    if (ai) ai->putBackAt(HexlaStartPos.get());
    setActive(crouchButton, false);
    setActive(optionButton, false);
    setActive(spraySoundholder, false);
    setActive(remoteAndSprayButtonParent, true);
    setActive(allBedButtons, true);
    setActive(bastuSteamHolder, false);
    leaveBeds();
    if (ai) ai->resetAfterUnderBed();
    setActive(mittPrick, false);
    Clips bed(playerBedAnim.get());
    bed.setSpeed("PlayerInBed", endDay::kRewindSpeed);
    bed.play("PlayerInBed");
    if (furnitureControlls* furniture = furnitureHolder.get()) furniture->startRoutine(furniture->cleanUp());
    if (auto* holder = daysCountHolder.get()) {
        if (auto* days = holder->getComponent<startNewDay>()) startRoutine(days->newDay());
        if (auto* r = holder->getComponent<resetDay>()) r->resetDays();
    }
    beartrapDestroy();
}

void playerCaughtUnderBed::describe(engine::ClassInfo<playerCaughtUnderBed>& c) {
    using P = playerCaughtUnderBed;
    c.field("blackScreenTexture", &P::blackScreenTexture)
        .field("fadeBlackSpeed2", &P::fadeBlackSpeed2)
        .field("daysCountHolder", &P::daysCountHolder)
        .field("playerBedAnim", &P::playerBedAnim)
        .field("playerInBedCam", &P::playerInBedCam)
        .field("Hexla", &P::Hexla)
        .field("Player", &P::Player)
        .field("PlayerStartPos", &P::PlayerStartPos)
        .field("HexlaStartPos", &P::HexlaStartPos)
        .field("playerCam", &P::playerCam)
        .field("playerHead", &P::playerHead)
        .field("joystick", &P::joystick)
        .field("joystickTexture", &P::joystickTexture)
        .field("joystickRingTexture", &P::joystickRingTexture)
        .field("crouchButton", &P::crouchButton)
        .field("optionButton", &P::optionButton)
        .field("mittPrick", &P::mittPrick)
        .field("furnitureHolder", &P::furnitureHolder)
        .field("beartraps", &P::beartraps)
        .field("allBedButtons", &P::allBedButtons)
        .field("bedCam1Holder", &P::bedCam1Holder)
        .field("bedCam2Holder", &P::bedCam2Holder)
        .field("bedCam3Holder", &P::bedCam3Holder)
        .field("bedCam1", &P::bedCam1)
        .field("bedCam2", &P::bedCam2)
        .field("bedCam3", &P::bedCam3)
        .field("bedButton1", &P::bedButton1)
        .field("bedButton2", &P::bedButton2)
        .field("bedButton3", &P::bedButton3)
        .field("playerStopscript", &P::playerStopscript)
        .field("playerStop", &P::playerStop)
        .field("DoorHolder", &P::DoorHolder)
        .field("PickUpHolder", &P::PickUpHolder)
        .field("dropButtonHolder", &P::dropButtonHolder)
        .field("shootButtonHolder", &P::shootButtonHolder)
        .field("dropButton", &P::dropButton)
        .field("soundHolder2", &P::soundHolder2)
        .field("teddyMusicHolder", &P::teddyMusicHolder)
        .field("hexlaHuntMusicHolder", &P::hexlaHuntMusicHolder)
        .field("bastuSteamHolder", &P::bastuSteamHolder)
        .field("spraySoundholder", &P::spraySoundholder)
        .field("remoteAndSprayButtonParent", &P::remoteAndSprayButtonParent)
        .method("EndDayUnderBed", &P::EndDayUnderBed)
        .method("beartrapDestroy", &P::beartrapDestroy);
}

}  // namespace game
