/*
 * Runs the end of a day once the player is caught. EndDay fades the screen to black, plays the
 * "PlayerDie" clip on the camera and calls reset, which puts the player, Hexla, the buttons, the
 * prison cell and the house back and starts the new day. Components of other subsystems are
 * reached by class and field name through the flow helpers, which skip a missing target.
 * enDayStart spans the whole sequence: EndDay sets it and reset clears it at its end, so a call
 * made in between returns at once.
 */
#include "game/flow/endDay.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/touch_controls.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/flow/flow_io.h"
#include "game/flow/playerCaught.h"
#include "game/flow/resetDay.h"
#include "game/flow/startNewDay.h"

namespace game {

using namespace flow;

// Gives an empty reference when the object or its component is absent, and EndDay then shows no
// ad. The result is kept as a plain Component because its method is called by name.
engine::Ref<engine::Component> findAdHub(engine::World& w) {
    engine::GameObject* o = w.find("AdsManager");
    return engine::Ref<engine::Component>(o ? o->getComponent("AdsManager") : nullptr);
}

// The handles are collected before the first destroy, so the search result is not walked while
// objects are being removed. Each handle is resolved again just before use, and one that no longer
// leads to an object is skipped. Clearing first drops entries left from an earlier call.
void destroySprungTraps(engine::World& w, std::vector<engine::Ref<engine::GameObject>>& list) {
    list.clear();
    for (engine::GameObject* o : w.findAllWithTag("BearTrapActivated")) list.emplace_back(o);
    for (auto& r : list)
        if (auto* o = r.get()) w.destroy(o);
}

void endDay::start() {
    ads = findAdHub(world());
    if (auto* gc = world().find("GameController")) DayCounterFetcher = gc->getComponent<startNewDay>();
    if (auto* s = world().find("SkibidiTrigger")) SkibidiSound = s->getComponent<engine::AudioSource>();
}

void endDay::beartrapDestroy() { destroySprungTraps(world(), beartraps); }

engine::Routine endDay::EndDay() {
    if (enDayStart) co_return;
    setField(comp(soundHolder2, "backgroundSound"), "fadeDown", true);
    if (auto* s = SkibidiSound.get(); s && s->isPlaying()) s->stop();
    // Set before the first wait, so that a call made during those two seconds already finds it up.
    enDayStart = true;
    co_await engine::wait(2.0f);

    startNewDay* days = DayCounterFetcher.get();
    // The ad is left out when daysCounter is 6. Without a day counter the bracket is false, so the
    // ad is still shown.
    if (ads.get() && !(days && days->daysCounter == 6)) {
        callMethod(ads.get(), "ShowInterstitial");
        log("EndDay gameOver show");
    }
    // The look controller sits on "Main Camera", which is only found while the player is out;
    // when it is hidden the one found before (here or by the capture component) is kept.
    if (auto* cam = world().find("Main Camera")) {
        playerStop = cam;
        if (auto* look = cam->getComponent<engine::TouchLook>()) playerStopscript = look;
    }
    // Last resort: take over the look controller that playerCaught has on record. If this is empty
    // too, reset has nothing to switch back on.
    if (!playerStopscript.get())
        if (auto* p = Player.get())
            if (auto* caught = p->getComponent<playerCaught>()) playerStopscript = caught->playerStopscript;
    setField(comp(teddyMusicHolder, "fadeUpDownTeddyMusic"), "playerCaught", true);
    setField(comp(hexlaHuntMusicHolder, "fadeUpDownHexlaHunt"), "playerCaught", true);
    // This may be null when the object or the component is missing; setField accepts that, so the
    // two writes below need no check.
    engine::Component* freeze = comp(gameController, "PlayerFreeze");
    setField(freeze, "freezeON", false);
    setField(freeze, "freezeOFF", true);
    setAlpha(joystickTexture, 0);
    setAlpha(joystickRingTexture, 0);
    setActive(joystick, false);
    fadeAlpha(blackScreenTexture, 1, 0.8f);
    co_await engine::wait(2.0f);

    if (auto* cam = playerCam.get()) {
        animSetSpeed(&cam->gameObject(), "PlayerDie", kRewindSpeed);
        animPlay(&cam->gameObject(), "PlayerDie");
    }
    co_await engine::wait(3.0f);

    reset();
}

// Everything here happens in one call without a wait, so no frame shows the house half put back.
// Only newDay, started near the end, can go on after it returns.
void endDay::reset() {
    engine::Component* ai = comp(Hexla, "EnemyAIHexla");

    // Views and speeds.
    setActive(playerInBedCam, true);
    if (auto* look = playerStopscript.get()) look->setEnabled(true);
    if (auto* cam = playerCam.get()) {
        // The field of view and rotation are set outright because the clip played on this camera
        // can leave it turned.
        setFieldOfView(&cam->gameObject(), kStartFov);
        setActive(swipe, true);
        cam->setLocalEulerAngles({0, 0, 0});
    } else {
        setActive(swipe, true);
    }
    engine::Component* controller = comp(Player, "FPSControllerNEW");
    // These are fixed numbers and not a saved copy, so whatever speeds the controller had before
    // are overwritten.
    setField(controller, "forwardSpeed", 5);
    setField(controller, "backwardSpeed", 4);
    setField(controller, "sidestepSpeed", 5);
    if (auto* head = playerHead.get()) head->setLocalEulerAngles({0, 0, 0});

    setField(comp(DoorHolder, "openDoors"), "playerTaken", false);
    setField(comp(PickUpHolder, "PickUp"), "playerTaken", false);
    setField(comp(Player, "playerCaught"), "soundPlaying", false);

    // Player and Hexla back at their start positions.
    if (auto* p = Player.get()) {
        // The player is switched off, moved and left off by these lines, whereas putBackAt
        // switches Hexla on again after her move.
        p->setActive(false);
        placeAt(p, PlayerStartPos);
    }
    putBackAt(Hexla.get(), HexlaStartPos);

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
    // The two coffins and the car each keep a PlayerHiding flag on a component of a different
    // class, so each has to be cleared separately.
    setField(comp(coffinButton1, "coffinButton"), "PlayerHiding", false);
    setActive(coffinButton1, false);
    setField(comp(coffinButton2, "coffinButtonBackyard"), "PlayerHiding", false);
    setActive(coffinButton2, false);
    setField(comp(carButton, "insideCarButton"), "PlayerHiding", false);
    setActive(carButton, false);
    setActive(trapButton, true);
    setActive(trapBar, true);
    setImageEnabled(trapButtonUI, false);

    // Hexla's record of the chase.
    setFields(ai, {"playerGetCaught", "attackingPlayer", "huntPlayer"}, false);
    setComponentEnabled(ai, false);
    // setField does not look at whether a component is enabled, so these writes still land after
    // ai was switched off above.
    setFields(ai,
              {"playerFallDeath", "dontHitPlayer", "playerInHole", "spiderIsDead", "hitByPepper", "hitByPepperStart",
               "hexlaPepperReact", "HexlaGonnaSmack", "hexlaStandBesideCar"},
              false);
    setActive(HexlaEyeLock, false);
    setActive(HexlaBlindSensor, false);
    // activeSelf is false for an empty reference too, so a missing or hidden spider gets no call.
    if (activeSelf(Spider)) callMethod(comp(Spider, "spiderControll"), "hexlaCaughtPlayerReset");

    // The prison cell opens again.
    if (getBool(ai, "playerInPrison")) {
        setField(ai, "playerInPrison", false);
        setField(ai, "prisondoorClosed", false);
        setActive(cameraSee, false);
        setActive(prisonDoorTrigger, false);
        if (auto* bars = prisonGaller.get())
            if (auto* col = bars->getComponent<engine::Collider>()) col->setEnabled(true);
        setActive(prisonGallerColliders, false);
        // The search by name only serves as a test; the object that loses its tag is the one held
        // in the prisonDoor reference.
        if (world().find("prisonDoor"))
            if (auto* door = prisonDoor.get()) door->setTag("Untagged");
    }
    setActive(mittPrick, false);
    animSetSpeed(playerBedAnim.get(), "PlayerInBed", kRewindSpeed);
    animPlay(playerBedAnim.get(), "PlayerInBed");

    // The house and the next morning.
    if (engine::Component* furniture = comp(furnitureHolder, "furnitureControlls")) callMethod(furniture, "cleanUp");
    if (auto* holder = daysCountHolder.get()) {
        // newDay runs as a routine on this component, so the component has to outlive it.
        // resetDays is a plain call and finishes before the sounds are changed.
        if (auto* days = holder->getComponent<startNewDay>()) startRoutine(days->newDay());
        if (auto* doors = holder->getComponent<resetDay>()) doors->resetDays();
    }
    setField(comp(Sound1, "backgroundSound"), "fadeDown", true);
    setField(comp(Sound3, "backgroundSound"), "fadeDown", true);
    setField(comp(Sound2, "backgroundSound"), "fadeUp", true);
    beartrapDestroy();
    enDayStart = false;
}

// The references that start and EndDay look up for themselves, such as ads, DayCounterFetcher and
// playerStopscript, are not registered here.
void endDay::describe(engine::ClassInfo<endDay>& c) {
    FIELD(c, gameController);
    FIELD(c, blackScreenTexture);
    FIELD(c, fadeBlackSpeed);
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
    FIELD(c, swipe);
    FIELD(c, furnitureHolder);
    FIELD(c, DoorHolder);
    FIELD(c, PickUpHolder);
    FIELD(c, beartraps);
    FIELD(c, bedButton1);
    FIELD(c, bedButton2);
    FIELD(c, bedButton3);
    FIELD(c, dropButtonHolder);
    FIELD(c, shootButtonHolder);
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
    FIELD(c, cameraSee);
    FIELD(c, prisonDoorTrigger);
    FIELD(c, prisonDoor);
    FIELD(c, prisonGaller);
    FIELD(c, prisonGallerColliders);
    FIELD(c, teddyMusicHolder);
    FIELD(c, hexlaHuntMusicHolder);
    FIELD(c, brunnsvevButton);
    FIELD(c, bastuSteamHolder);
    FIELD(c, Spider);
    FIELD(c, HexlaEyeLock);
    FIELD(c, HexlaBlindSensor);
    FIELD(c, spraySoundHolder);
    FIELD(c, sprayButton);
    FIELD(c, remoteButton);
    FIELD(c, remoteAndSprayButtonParent);
    METHOD(c, EndDay);
    METHOD(c, beartrapDestroy);
}

}  // namespace game
