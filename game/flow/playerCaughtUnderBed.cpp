#include "game/flow/playerCaughtUnderBed.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/touch_controls.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/flow/endDay.h"
#include "game/flow/flow_io.h"
#include "game/flow/resetDay.h"
#include "game/flow/startNewDay.h"
#include "game/shell/AdsManager.h"

namespace game {

using namespace flow;

void playerCaughtUnderBed::start() { ads = AdsManager::find(world()); }

void playerCaughtUnderBed::beartrapDestroy() { destroySprungTraps(world(), beartraps); }

void playerCaughtUnderBed::leaveBeds() {
    struct Bed {
        Obj* holder;
        Obj* cam;
        const char* eyes;
        float yaw;
    };
    const Bed beds[] = {{&bedCam1Holder, &bedCam1, "bedEyes", -90},
                        {&bedCam2Holder, &bedCam2, "bedEyes2", 90},
                        {&bedCam3Holder, &bedCam3, "bedEyes3", 270}};
    for (const Bed& b : beds) {
        if (!activeSelf(*b.holder)) continue;
        engine::Component* eyes = comp(*b.cam, b.eyes);
        setField(eyes, "lookAtHexla", false);
        // The bed view's own look controller is a field of its eye component, read as the
        // path of the object that holds it.
        nlohmann::json lookRef = getField(eyes, "playerStopscript");
        if (lookRef.is_string())
            if (auto* o = world().findPath(lookRef.get<std::string>()))
                if (auto* l = o->getComponent<engine::TouchLook>()) l->setEnabled(true);
        if (auto* cam = b.cam->get()) cam->transform().setLocalEulerAngles({0, b.yaw, 0});
        setActive(*b.holder, false);
    }
    struct Button {
        Obj* button;
        const char* cls;
    };
    const Button buttons[] = {{&bedButton1, "bedButton"}, {&bedButton2, "bedButton2"}, {&bedButton3, "bedButton3"}};
    for (const Button& b : buttons) {
        if (!activeSelf(*b.button)) continue;
        setField(comp(*b.button, b.cls), "PlayerHiding", false);
        setActive(*b.button, false);
    }
}

engine::Routine playerCaughtUnderBed::EndDayUnderBed() {
    setActive(mittPrick, false);
    co_await engine::wait(1.7f);

    setField(comp(teddyMusicHolder, "fadeUpDownTeddyMusic"), "playerCaught", true);
    setField(comp(hexlaHuntMusicHolder, "fadeUpDownHexlaHunt"), "playerCaught", true);
    fadeAlpha(blackScreenTexture, 1, 0.2f);
    setAlpha(joystickTexture, 0.5f);
    setAlpha(joystickRingTexture, 0.5f);
    setActive(joystick, false);
    co_await engine::wait(2.0f);

    if (auto* hub = ads.get()) {
        hub->ShowInterstitial();
        log("Under Bed");
    }
    setField(comp(soundHolder2, "backgroundSound"), "fadeDown", true);
    co_await engine::wait(3.0f);

    engine::Component* doors = comp(DoorHolder, "openDoors");
    engine::Component* pick = comp(PickUpHolder, "PickUp");
    setActive(allBedButtons, true);
    leaveBeds();
    setActive(Player, true);
    setField(doors, "playerTaken", true);
    setField(pick, "playerTaken", true);
    if (auto* cam = playerCam.get()) cam->setLocalEulerAngles({0, 0, 0});
    co_await engine::wait(0.1f);

    doors = comp(DoorHolder, "openDoors");
    pick = comp(PickUpHolder, "PickUp");
    setField(doors, "playerTaken", false);
    setField(pick, "playerTaken", false);
    setActive(Player, false);
    setActive(dropButtonHolder, true);
    setActive(shootButtonHolder, true);
    setActive(dropButton, false);
    setActive(playerInBedCam, true);
    placeAt(Player.get(), PlayerStartPos);
    putBackAt(Hexla.get(), HexlaStartPos);
    setActive(crouchButton, false);
    setActive(optionButton, false);
    setActive(spraySoundholder, false);
    setActive(remoteAndSprayButtonParent, true);
    setActive(allBedButtons, true);
    setActive(bastuSteamHolder, false);
    leaveBeds();
    engine::Component* ai = comp(Hexla, "EnemyAIHexla");
    setFields(ai, {"playerGetCaught", "attackingPlayer", "huntPlayer"}, false);
    setComponentEnabled(ai, false);
    setFields(ai,
              {"hexlaLookUnderBed", "hidingUnderBed1", "hidingUnderBed2", "hidingUnderBed3", "playerHidingUnderBed",
               "playerInHole", "spiderIsDead"},
              false);
    setActive(mittPrick, false);
    animSetSpeed(playerBedAnim.get(), "PlayerInBed", endDay::kRewindSpeed);
    animPlay(playerBedAnim.get(), "PlayerInBed");
    if (engine::Component* furniture = comp(furnitureHolder, "furnitureControlls")) callMethod(furniture, "cleanUp");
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
