/*
 * Turns a capture into the next morning in two parts. EndDay is a timed routine that darkens the
 * screen and rewinds the death view, and reset then restores the house in a single call without
 * waits, while the screen is black. enDayStart spans both parts and keeps a second capture from
 * starting the sequence twice. Control then passes to DayController::newDay, which brings back the
 * player and the controls that reset has switched off.
 */
#include "game/day/EndOfDay.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "engine/ui/touch_controls.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"
#include "game/creatures/AtticSpider.h"
#include "game/day/CaptureSequences.h"
#include "game/day/DayController.h"
#include "game/day/OpenablesReset.h"
#include "game/escape/CarSeatButton.h"
#include "game/house/FallenPropReset.h"
#include "game/house/UseRay.h"
#include "game/items/InteractionRay.h"
#include "game/music/BackgroundLoop.h"
#include "game/music/NightmareHuntMusic.h"
#include "game/music/TeddyMusic.h"
#include "game/player/FirstPersonController.h"
#include "game/player/HideButton.h"
#include "game/player/PlayerFreeze.h"
#include "game/shell/AdsManager.h"

namespace game {

// The traps are gathered first and destroyed in a second pass, through references that are tested
// before use. Clearing the list drops what an earlier call left in it; afterwards it still holds
// this call's entries until the next one.
void destroySprungTraps(engine::World& w, std::vector<engine::Ref<engine::GameObject>>& list) {
    list.clear();
    for (engine::GameObject* o : w.findAllWithTag("BearTrapActivated")) list.emplace_back(o);
    for (auto& r : list)
        if (auto* o = r.get()) w.destroy(o);
}

// These lookups go by object name. If one finds nothing the reference stays empty, and the steps
// that use it are skipped or take their fallback.
void EndOfDay::start() {
    ads = AdsManager::find(world());
    if (auto* gc = world().find("GameController")) DayCounterFetcher = gc->getComponent<DayController>();
    if (auto* s = world().find("SkibidiTrigger")) SkibidiSound = s->getComponent<engine::AudioSource>();
}

void EndOfDay::beartrapDestroy() { destroySprungTraps(world(), beartraps); }

engine::Routine EndOfDay::EndDay() {
    // A call made while the sequence is running ends here. No wait lies between this test and the
    // line that sets the flag, so two calls cannot both get through. From there to reset it takes
    // 2 + 2 + 3 = 7 seconds.
    if (enDayStart) co_return;
    if (BackgroundLoop* s = soundHolder2.get()) s->fadeDown = true;
    if (auto* s = SkibidiSound.get(); s && s->isPlaying()) s->stop();
    enDayStart = true;
    co_await engine::wait(2.0f);

    // The counter still shows the day that is ending, because newDay raises it only later. On day
    // 6 no ad is shown, as newDay requested none that morning; if no controller was found, the ad
    // is shown.
    DayController* days = DayCounterFetcher.get();
    if (auto* hub = ads.get(); hub && !(days && days->daysCounter == 6)) {
        hub->ShowInterstitial();
        log("EndDay gameOver show");
    }
    // The look controller sits on "Main Camera", which is only found while the player is out;
    // when it is hidden the one found before (here or by the capture component) is kept.
    if (auto* cam = world().find("Main Camera")) {
        playerStop = cam;
        if (auto* look = cam->getComponent<engine::TouchLook>()) playerStopscript = look;
    }
    // The last resort is the reference kept by the capture component on Player. If this stays
    // empty too, reset has no look controller to switch on again.
    if (!playerStopscript.get())
        if (auto* p = Player.get())
            if (auto* caught = p->getComponent<CaptureSequences>()) playerStopscript = caught->playerStopscript;
    if (auto* m = teddyMusicHolder.get()) m->playerCaught = true;
    if (auto* m = hexlaHuntMusicHolder.get()) m->playerCaught = true;
    if (auto* freeze = on<PlayerFreeze>(gameController)) {
        freeze->freezeON = false;
        freeze->freezeOFF = true;
    }
    setAlpha(joystickTexture, 0);
    setAlpha(joystickRingTexture, 0);
    setActive(joystick, false);
    // The fade runs during the wait below, so the screen has time to turn black before the camera
    // is rewound.
    fadeAlpha(blackScreenTexture, 1, 0.8f);
    co_await engine::wait(2.0f);

    if (auto* cam = playerCam.get()) {
        // The negative speed plays the death clip backwards to its start. At -50 a clip of 3
        // seconds would need only 0.06 s, well within the wait that follows. It has to be over
        // before reset, which sets the camera's angles itself.
        Clips(&cam->gameObject()).setSpeed("PlayerDie", kRewindSpeed);
        Clips(&cam->gameObject()).play("PlayerDie");
    }
    co_await engine::wait(3.0f);

    reset();
}

// Everything here happens in one go, so the order of the steps matters more than their timing.
// Most references are tested one by one, and a set piece the house lacks just drops its own step.
void EndOfDay::reset() {
    ChaseRecord* ai = Hexla.get();

    // Views and speeds.
    setActive(playerInBedCam, true);
    if (auto* look = playerStopscript.get()) look->setEnabled(true);
    if (auto* cam = playerCam.get()) {
        setFieldOfView(&cam->gameObject(), kStartFov);
        setActive(swipe, true);
        cam->setLocalEulerAngles({0, 0, 0});
    } else {
        setActive(swipe, true);
    }
    if (auto* controller = on<FirstPersonController>(Player)) controller->setSpeeds(FirstPersonController::kStanding);
    if (auto* head = playerHead.get()) head->setLocalEulerAngles({0, 0, 0});

    if (UseRay* doors = DoorHolder.get()) doors->playerTaken = false;
    if (InteractionRay* ray = PickUpHolder.get()) ray->playerTaken = false;
    if (auto* caught = on<CaptureSequences>(Player)) caught->soundPlaying = false;

    // Player and Hexla back at their start positions.
    if (auto* p = Player.get()) {
        // The player is switched off before being moved and stays off through the bed scene;
        // newDay switches it on again.
        p->setActive(false);
        placeAt(p, PlayerStartPos);
    }
    if (ai) ai->putBackAt(HexlaStartPos.get());

    // Buttons.
    setActive(crouchButton, false);
    setActive(optionButton, false);
    setActive(brunnsvevButton, false);
    setActive(bedButton1, false);
    setActive(bedButton2, false);
    setActive(bedButton3, false);
    setActive(dropButtonHolder, true);
    setActive(shootButtonHolder, true);
    setActive(bastuSteamHolder, false);
    setActive(spraySoundHolder, false);
    setActive(sprayButton, false);
    setActive(remoteAndSprayButtonParent, true);
    setActive(remoteButton, false);
    // The hiding flag is cleared along with the object, otherwise the button would still count the
    // player as hidden when it is next switched on. The car seat below follows the same rule.
    for (HideButton* coffin : {coffinButton1.get(), coffinButton2.get()})
        if (coffin) {
            coffin->PlayerHiding = false;
            coffin->gameObject().setActive(false);
        }
    if (CarSeatButton* car = carButton.get()) {
        car->PlayerHiding = false;
        car->gameObject().setActive(false);
    }
    setActive(trapButton, true);
    setActive(trapBar, true);
    setImageEnabled(trapButtonUI, false);

    // Hexla's record of the chase.
    if (ai) ai->resetAfterCapture();
    setActive(HexlaEyeLock, false);
    setActive(HexlaBlindSensor, false);
    // A spider that is switched off is left alone and gets no reset.
    if (AtticSpider* s = Spider.get(); s && s->gameObject().activeSelf()) s->hexlaCaughtPlayerReset();

    // The prison cell opens again.
    if (ai && ai->playerLockedInCell()) {
        // resetAfterCapture has already run by now, so this block relies on the locked-in state
        // outlasting that call. Releasing the player and changing the bars belong together: the
        // collider of the bars goes back on and the separate prisonGallerColliders go off.
        ai->playerOutOfPrison();
        setActive(cameraSee, false);
        setActive(prisonDoorTrigger, false);
        if (auto* bars = prisonGaller.get())
            if (auto* col = bars->getComponent<engine::Collider>()) col->setEnabled(true);
        setActive(prisonGallerColliders, false);
        if (world().find("prisonDoor"))
            if (auto* door = prisonDoor.get()) door->setTag("Untagged");
    }
    setActive(mittPrick, false);
    // Runs the wake-up clip backwards, so that the bed view is at its start when newDay fades the
    // picture in. newDay later sets the speed back to 1.
    Clips(playerBedAnim.get()).setSpeed("PlayerInBed", kRewindSpeed);
    Clips(playerBedAnim.get()).play("PlayerInBed");

    // The house and the next morning.
    if (FallenPropReset* furniture = furnitureHolder.get()) furniture->startRoutine(furniture->cleanUp());
    // The controller is reached here through the scene reference, while the ad test in EndDay uses
    // the one found by name. Both have to lead to the same controller, or that test would read
    // another day count.
    if (auto* holder = daysCountHolder.get()) {
        // newDay runs as a routine of this component, unlike cleanUp above, which is started on
        // the furniture object. It is not waited for, so the lines below run without waiting for
        // the morning to finish.
        if (auto* days = holder->getComponent<DayController>()) startRoutine(days->newDay());
        if (auto* doors = holder->getComponent<OpenablesReset>()) doors->resetDays();
    }
    if (BackgroundLoop* s = Sound1.get()) s->fadeDown = true;
    if (BackgroundLoop* s = Sound3.get()) s->fadeDown = true;
    if (BackgroundLoop* s = Sound2.get()) s->fadeUp = true;
    beartrapDestroy();
    // Cleared last, when everything is back in place, so that the next capture can start the
    // sequence again.
    enDayStart = false;
}

// playerStop, playerStopscript and the references filled in start have no entry, since the code
// finds them while the game runs.
void EndOfDay::describe(engine::ClassInfo<EndOfDay>& c) {
    // Optional: what is found at start, what nothing reads, and the set pieces the house may lack.
    FIELD(c, gameController);
    FIELD(c, blackScreenTexture);
    c.sceneKey("fadeBlackSpeed");
    c.sceneKey("fadeBlackSpeed2");
    FIELD(c, daysCountHolder);
    // reset plays this clip by name, as EndDay does with "PlayerDie" on playerCam, so the lists
    // here have to follow any change to those names.
    FIELD(c, playerBedAnim).plays({"PlayerInBed"});
    FIELD(c, playerInBedCam);
    FIELD(c, Hexla);
    FIELD(c, Player);
    FIELD(c, PlayerStartPos);
    FIELD(c, HexlaStartPos);
    FIELD(c, playerCam).plays({"PlayerDie"});
    FIELD(c, playerHead);
    FIELD(c, joystick);
    FIELD(c, joystickTexture);
    FIELD(c, joystickRingTexture);
    FIELD(c, crouchButton);
    FIELD(c, optionButton);
    FIELD(c, mittPrick);
    FIELD(c, swipe);
    FIELD(c, furnitureHolder);
    FIELD(c, DoorHolder).optional();
    FIELD(c, PickUpHolder).optional();
    FIELD(c, beartraps).optional();
    FIELD(c, bedButton1);
    FIELD(c, bedButton2);
    FIELD(c, bedButton3);
    FIELD(c, dropButtonHolder).optional();
    FIELD(c, shootButtonHolder).optional();
    FIELD(c, coffinButton1);
    FIELD(c, coffinButton2);
    FIELD(c, carButton);
    FIELD(c, trapButtonUI);
    FIELD(c, trapButton);
    FIELD(c, trapBar);
    FIELD(c, enDayStart);
    FIELD(c, soundHolder2);
    FIELD(c, Sound1);
    FIELD(c, Sound2);
    FIELD(c, Sound3);
    FIELD(c, cameraSee).optional();
    FIELD(c, prisonDoorTrigger).optional();
    FIELD(c, prisonDoor).optional();
    FIELD(c, prisonGaller).optional();
    FIELD(c, prisonGallerColliders).optional();
    FIELD(c, teddyMusicHolder);
    FIELD(c, hexlaHuntMusicHolder);
    FIELD(c, brunnsvevButton).optional();
    FIELD(c, bastuSteamHolder).optional();
    FIELD(c, Spider).optional();
    FIELD(c, HexlaEyeLock).optional();
    FIELD(c, HexlaBlindSensor).optional();
    FIELD(c, spraySoundHolder).optional();
    FIELD(c, sprayButton).optional();
    FIELD(c, remoteButton).optional();
    FIELD(c, remoteAndSprayButtonParent);
    METHOD(c, EndDay);
    METHOD(c, beartrapDestroy);
}

}  // namespace game
