/*
 * Ends the day after the player is caught under a bed. EndDayUnderBed is one long routine: it
 * fades the screen and music, may show an ad, takes the player out of the bed view, puts player
 * and Hexla back at their start positions, and starts the next morning. leaveBeds and
 * beartrapDestroy are its clean-up steps. The waits add up to 6.8 seconds (1.7, 2.0, 3.0 and 0.1),
 * and most of the resetting is left until after the last of them.
 */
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

namespace game {

using namespace flow;

// Looked up once; when no hub is found the reference stays empty and the routine skips the ad.
void playerCaughtUnderBed::start() { ads = findAdHub(world()); }

void playerCaughtUnderBed::beartrapDestroy() { destroySprungTraps(world(), beartraps); }

// Undoes whichever bed view is in use. It handles only holders and buttons that are switched on
// and switches them off as it goes, so calling it again does nothing unless one has come back on.
void playerCaughtUnderBed::leaveBeds() {
    struct Bed {
        Obj* holder;
        Obj* cam;
        const char* eyes;
        float yaw;
    };
    // The table points at the fields instead of copying them. The yaw is the angle each bed camera
    // is turned back to; 270 and -90 are the same heading.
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
        // The field may hold something other than a path, or the path may lead nowhere; the look
        // controller is then left as it is.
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
        // The flag is lowered while the button is still on, since the next call would skip a
        // button that is already off.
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

    if (ads.get()) {
        callMethod(ads.get(), "ShowInterstitial");
        log("Under Bed");
    }
    setField(comp(soundHolder2, "backgroundSound"), "fadeDown", true);
    co_await engine::wait(3.0f);

    engine::Component* doors = comp(DoorHolder, "openDoors");
    engine::Component* pick = comp(PickUpHolder, "PickUp");
    setActive(allBedButtons, true);
    // First of two calls: the bed cameras have to be off before the player object is switched on
    // below.
    leaveBeds();
    setActive(Player, true);
    // Raised before the short wait and lowered after it, so the frames in between, with the player
    // object on, run with playerTaken set.
    setField(doors, "playerTaken", true);
    setField(pick, "playerTaken", true);
    if (auto* cam = playerCam.get()) cam->setLocalEulerAngles({0, 0, 0});
    co_await engine::wait(0.1f);

    // Fetched again because a plain pointer taken before a wait may no longer be valid after it.
    doors = comp(DoorHolder, "openDoors");
    pick = comp(PickUpHolder, "PickUp");
    setField(doors, "playerTaken", false);
    setField(pick, "playerTaken", false);
    setActive(Player, false);
    setActive(dropButtonHolder, true);
    setActive(shootButtonHolder, true);
    setActive(dropButton, false);
    setActive(playerInBedCam, true);
    // The player is moved while switched off, so the jump to the start position is not made by an
    // active object.
    placeAt(Player.get(), PlayerStartPos);
    putBackAt(Hexla.get(), HexlaStartPos);
    setActive(crouchButton, false);
    setActive(optionButton, false);
    setActive(spraySoundholder, false);
    setActive(remoteAndSprayButtonParent, true);
    setActive(allBedButtons, true);
    setActive(bastuSteamHolder, false);
    // Second call, for a bed view or button that came back on during the wait or with the lines
    // above.
    leaveBeds();
    engine::Component* ai = comp(Hexla, "EnemyAIHexla");
    setFields(ai, {"playerGetCaught", "attackingPlayer", "huntPlayer"}, false);
    // Hexla's AI is switched off in the middle of the resetting; the fields below are set on the
    // component all the same, so it starts with them cleared when it is enabled again.
    setComponentEnabled(ai, false);
    setFields(ai,
              {"hexlaLookUnderBed", "hidingUnderBed1", "hidingUnderBed2", "hidingUnderBed3", "playerHidingUnderBed",
               "playerInHole", "spiderIsDead"},
              false);
    setActive(mittPrick, false);
    // The speed is set before the clip is played, so that it runs at the rewind speed from its
    // first frame.
    animSetSpeed(playerBedAnim.get(), "PlayerInBed", endDay::kRewindSpeed);
    animPlay(playerBedAnim.get(), "PlayerInBed");
    if (engine::Component* furniture = comp(furnitureHolder, "furnitureControlls")) callMethod(furniture, "cleanUp");
    if (auto* holder = daysCountHolder.get()) {
        // The routine belongs to startNewDay but runs on this component. It is handed over before
        // resetDays is called on the same holder, and either component may be absent without
        // stopping the other.
        if (auto* days = holder->getComponent<startNewDay>()) startRoutine(days->newDay());
        if (auto* r = holder->getComponent<resetDay>()) r->resetDays();
    }
    beartrapDestroy();
}

void playerCaughtUnderBed::describe(engine::ClassInfo<playerCaughtUnderBed>& c) {
    FIELD(c, blackScreenTexture);
    FIELD(c, fadeBlackSpeed2);
    FIELD(c, daysCountHolder);
    FIELD(c, playerBedAnim);
    FIELD(c, playerInBedCam);
    FIELD(c, Hexla);
    FIELD(c, Player);
    FIELD(c, PlayerStartPos);
    FIELD(c, HexlaStartPos);
    FIELD(c, playerCam);
    FIELD(c, playerHead);
    FIELD(c, joystick);
    FIELD(c, joystickTexture);
    FIELD(c, joystickRingTexture);
    FIELD(c, crouchButton);
    FIELD(c, optionButton);
    FIELD(c, mittPrick);
    FIELD(c, furnitureHolder);
    FIELD(c, beartraps);
    FIELD(c, allBedButtons);
    FIELD(c, bedCam1Holder);
    FIELD(c, bedCam2Holder);
    FIELD(c, bedCam3Holder);
    FIELD(c, bedCam1);
    FIELD(c, bedCam2);
    FIELD(c, bedCam3);
    FIELD(c, bedButton1);
    FIELD(c, bedButton2);
    FIELD(c, bedButton3);
    FIELD(c, playerStopscript);
    FIELD(c, playerStop);
    FIELD(c, DoorHolder);
    FIELD(c, PickUpHolder);
    FIELD(c, dropButtonHolder);
    FIELD(c, shootButtonHolder);
    FIELD(c, dropButton);
    FIELD(c, soundHolder2);
    FIELD(c, teddyMusicHolder);
    FIELD(c, hexlaHuntMusicHolder);
    FIELD(c, bastuSteamHolder);
    FIELD(c, spraySoundholder);
    FIELD(c, remoteAndSprayButtonParent);
    METHOD(c, EndDayUnderBed);
    METHOD(c, beartrapDestroy);
}

}  // namespace game
