/*
 * Ends a day that was lost under a bed, as one routine that runs behind a black screen.
 * EndDayUnderBed stops the music, shows an ad, gives the bed views back, returns player and Hexla
 * to their places and then starts the new day. leaveBeds and setRaysBlocked are its helpers, and
 * their order around the short time in which the player object is active matters. start() must
 * have run for the ad step to have a manager.
 */
#include "game/day/UnderBedEndOfDay.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "engine/ui/touch_controls.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"
#include "game/creatures/UnderBedView.h"
#include "game/day/DayController.h"
#include "game/day/EndOfDay.h"
#include "game/day/OpenablesReset.h"
#include "game/house/FallenPropReset.h"
#include "game/house/UseRay.h"
#include "game/items/InteractionRay.h"
#include "game/music/BackgroundLoop.h"
#include "game/music/NightmareHuntMusic.h"
#include "game/music/TeddyMusic.h"
#include "game/player/HideButton.h"
#include "game/shell/AdsManager.h"

namespace game {

void UnderBedEndOfDay::start() { ads = AdsManager::find(world()); }

// Either ray may be absent from the scene, so each is tested on its own.
void UnderBedEndOfDay::setRaysBlocked(bool blocked) {
    if (UseRay* doors = DoorHolder.get()) doors->playerTaken = blocked;
    if (InteractionRay* ray = PickUpHolder.get()) ray->playerTaken = blocked;
}

void UnderBedEndOfDay::beartrapDestroy() { destroySprungTraps(world(), beartraps); }

// Safe to repeat: a holder or button that is already inactive is skipped, so the second call of
// the routine changes only what has become active since the first.
void UnderBedEndOfDay::leaveBeds() {
    struct Bed {
        Obj* holder;
        engine::Ref<UnderBedView>* cam;
        float yaw;
    };
    // The yaw is the resting heading of each view. 270 and -90 are the same heading, so beds 1 and
    // 3 face alike and bed 2 faces the opposite way.
    const Bed beds[] = {
        {&bedCam1Holder, &bedCam1, -90}, {&bedCam2Holder, &bedCam2, 90}, {&bedCam3Holder, &bedCam3, 270}};
    for (const Bed& b : beds) {
        if (!activeSelf(*b.holder)) continue;
        // The view is restored before its holder is switched off, since an inactive holder would
        // be skipped by the test above next time.
        if (UnderBedView* eyes = b.cam->get()) {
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

// The waits of 1.7, 2, 3 and 0.1 seconds put the start of the new day 6.8 seconds after the call.
engine::Routine UnderBedEndOfDay::EndDayUnderBed() {
    setActive(mittPrick, false);
    co_await engine::wait(1.7f);

    if (auto* m = teddyMusicHolder.get()) m->playerCaught = true;
    if (auto* m = hexlaHuntMusicHolder.get()) m->playerCaught = true;
    fadeAlpha(blackScreenTexture, 1, 0.2f);
    setAlpha(joystickTexture, 0.5f);
    setAlpha(joystickRingTexture, 0.5f);
    setActive(joystick, false);
    // The fade takes 0.2 seconds, so the screen has long been black when the ad is shown.
    co_await engine::wait(2.0f);

    if (auto* hub = ads.get()) {
        hub->ShowInterstitial();
        log("Under Bed");
    }
    if (BackgroundLoop* s = soundHolder2.get()) s->fadeDown = true;
    co_await engine::wait(3.0f);

    setActive(allBedButtons, true);
    leaveBeds();
    setActive(Player, true);
    // The player object is active for the next 0.1 seconds, and the rays are blocked for that time
    // so that it cannot use doors or items.
    setRaysBlocked(true);
    if (auto* cam = playerCam.get()) cam->setLocalEulerAngles({0, 0, 0});
    co_await engine::wait(0.1f);

    setRaysBlocked(false);
    setActive(Player, false);
    setActive(dropButtonHolder, true);
    setActive(shootButtonHolder, true);
    setActive(dropButton, false);
    setActive(playerInBedCam, true);
    // The player is moved after being switched off, while the bed camera has taken over.
    placeAt(Player.get(), PlayerStartPos);
    ChaseRecord* ai = Hexla.get();
    if (ai) ai->putBackAt(HexlaStartPos.get());
    setActive(crouchButton, false);
    setActive(optionButton, false);
    setActive(spraySoundholder, false);
    setActive(remoteAndSprayButtonParent, true);
    setActive(allBedButtons, true);
    setActive(bastuSteamHolder, false);
    leaveBeds();
    // Her record is cleared after putBackAt, which had switched her object off and on.
    if (ai) ai->resetAfterUnderBed();
    setActive(mittPrick, false);
    Clips bed(playerBedAnim.get());
    // The speed is set before the clip is played, so that it starts with the rewind speed.
    bed.setSpeed("PlayerInBed", EndOfDay::kRewindSpeed);
    bed.play("PlayerInBed");
    // The clean-up is started on the furniture component itself, not on this one.
    if (FallenPropReset* furniture = furnitureHolder.get()) furniture->startRoutine(furniture->cleanUp());
    if (auto* holder = daysCountHolder.get()) {
        // newDay is started and not awaited, so the openables and the traps are reset without
        // waiting for the morning to finish.
        if (auto* days = holder->getComponent<DayController>()) startRoutine(days->newDay());
        if (auto* r = holder->getComponent<OpenablesReset>()) r->resetDays();
    }
    beartrapDestroy();
}

void UnderBedEndOfDay::describe(engine::ClassInfo<UnderBedEndOfDay>& c) {
    // Optional: what is found at start, what nothing reads, and the set pieces the house may lack.
    FIELD(c, blackScreenTexture);
    // No member stands behind this key or behind playerHead below.
    c.sceneKey("fadeBlackSpeed2");
    FIELD(c, daysCountHolder);
    FIELD(c, playerBedAnim).plays({"PlayerInBed"});
    FIELD(c, playerInBedCam);
    FIELD(c, Hexla);
    FIELD(c, Player);
    FIELD(c, PlayerStartPos);
    FIELD(c, HexlaStartPos);
    FIELD(c, playerCam);
    c.sceneKey("playerHead");
    FIELD(c, joystick);
    FIELD(c, joystickTexture);
    FIELD(c, joystickRingTexture);
    FIELD(c, crouchButton);
    FIELD(c, optionButton);
    FIELD(c, mittPrick);
    FIELD(c, furnitureHolder);
    FIELD(c, beartraps).optional();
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
    FIELD(c, playerStopscript).optional();
    FIELD(c, playerStop).optional();
    FIELD(c, DoorHolder).optional();
    FIELD(c, PickUpHolder).optional();
    FIELD(c, dropButtonHolder).optional();
    FIELD(c, shootButtonHolder).optional();
    FIELD(c, dropButton).optional();
    FIELD(c, soundHolder2);
    FIELD(c, teddyMusicHolder);
    FIELD(c, hexlaHuntMusicHolder);
    FIELD(c, bastuSteamHolder).optional();
    FIELD(c, spraySoundholder).optional();
    FIELD(c, remoteAndSprayButtonParent);
    METHOD(c, EndDayUnderBed);
    METHOD(c, beartrapDestroy);
}

}  // namespace game
