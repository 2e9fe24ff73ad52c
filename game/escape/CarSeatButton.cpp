/*
 * One button toggles the player between being in the car and out of it, with PlayerHiding as the
 * state. Getting in swaps the player object for the car view, tells Hexla's chase record and
 * clears the walking controls. Getting out reverses that at a set exit point, ends any spraying
 * and shuts down a running engine through the shared CarState.
 */
#include "game/escape/CarSeatButton.h"

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/hexla_verbs.h"
#include "game/common/items_verbs.h"
#include "game/escape/CarState.h"
#include "game/sounds/SoundEffects.h"

namespace game {

void CarSeatButton::start() {
    if (engine::Image* img = button.get()) img->sprite = hideTexture;
    // Overrides a value the scene may have given this registered field, so it agrees with the hide
    // sprite set above.
    PlayerHiding = false;
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

// The flag alone decides, so if other code clears it, the next press gets the player in.
void CarSeatButton::OnButtonClick() {
    if (PlayerHiding)
        getOut();
    else
        getIn();
}

void CarSeatButton::getIn() {
    setActive(player, false);
    PlayerHiding = true;
    setActive(inCoffin, true);
    // Resets the view's local rotation, so a turn left from an earlier stay does not carry over.
    if (engine::GameObject* cam = underBedCam.get()) cam->transform().setLocalEulerAngles({0, 0, 0});
    if (ChaseRecord* ai = on<ChaseRecord>(hexla)) ai->playerHidInCar();
    // Pointers to the references, so the loop copies none of them. The last three, pickupButton,
    // openDoorButton and mittenRing, are not switched back on by getOut.
    for (auto* o : {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder, &shootGunButtonHolder,
                    &sprayButtonHolder, &pickupButton, &openDoorButton, &mittenRing})
        setActive(*o, false);
    setActive(startButton, true);
    if (SoundEffects* sounds = on<SoundEffects>(soundHolder)) sounds->CarIn();
    setActive(engineOffSound, false);
    setActive(objectsHolder, false);
    if (engine::Image* img = button.get()) img->sprite = UnhideTexture;
}

void CarSeatButton::getOut() {
    setActive(inCoffin, false);
    if (engine::GameObject* p = player.get()) {
        // The player is moved and turned while still inactive, and so appears at the exit point.
        // Without a playerPosition they come back where they got in.
        if (engine::GameObject* at = playerPosition.get()) p->transform().setPosition(at->transform().position());
        p->transform().setLocalEulerAngles({0, 0, 0});
        p->setActive(true);
    }
    PlayerHiding = false;
    if (ChaseRecord* ai = on<ChaseRecord>(hexla)) ai->playerLeftCar();
    for (auto* o :
         {&joystick, &crouchButton, &dropButtonHolder, &shootButtonHolder, &shootGunButtonHolder, &sprayButtonHolder})
        setActive(*o, true);
    // The spray holder has just been shown again, so sound, particles and the spraying itself are
    // stopped here.
    setActive(spraySoundholder, false);
    setActive(sprayParticle, false);
    if (SprayButton* spray = on<SprayButton>(sprayButton)) spray->stopSpraying();
    // All three go off because startCar may have replaced the start button with either drive
    // button.
    setActive(startButton, false);
    setActive(reverseButton, false);
    setActive(forwardButton, false);
    setActive(objectsHolder, true);
    if (SoundEffects* sounds = on<SoundEffects>(soundHolder)) sounds->CarOut();
    // Getting out stops a running engine.
    if (CarState* car = on<CarState>(gameController); car && car->engineOn) {
        setActive(engineOffSound, true);
        setActive(engineOnSound, false);
        setActive(engineStartSound, false);
        // Cleared last, so getting out again with the engine off skips this block and its
        // engineOffSound.
        car->engineOn = false;
    }
    if (engine::Image* img = button.get()) img->sprite = hideTexture;
}

void CarSeatButton::describe(engine::ClassInfo<CarSeatButton>& c) {
    FIELD(c, player);
    FIELD(c, hexla);
    FIELD(c, inCoffin);
    FIELD(c, underBedCam);
    FIELD(c, playerPosition);
    FIELD(c, PlayerHiding);
    FIELD(c, joystick).optional();
    FIELD(c, crouchButton).optional();
    FIELD(c, soundHolder).optional();
    FIELD(c, dropButtonHolder).optional();
    FIELD(c, shootButtonHolder).optional();
    FIELD(c, shootGunButtonHolder).optional();
    FIELD(c, sprayButtonHolder).optional();
    FIELD(c, spraySoundholder).optional();
    FIELD(c, sprayButton).optional();
    FIELD(c, sprayParticle).optional();
    FIELD(c, pickupButton).optional();
    FIELD(c, openDoorButton).optional();
    FIELD(c, mittenRing).optional();
    FIELD(c, hideTexture).optional();
    FIELD(c, UnhideTexture).optional();
    FIELD(c, button);
    FIELD(c, btn1);
    FIELD(c, lockRotXNer);
    FIELD(c, lockRotXUpp);
    FIELD(c, startButton);
    FIELD(c, reverseButton);
    FIELD(c, forwardButton);
    FIELD(c, gameController);
    FIELD(c, engineOffSound).optional();
    FIELD(c, engineOnSound).optional();
    FIELD(c, engineStartSound).optional();
    FIELD(c, objectsHolder).optional();
    METHOD(c, OnButtonClick);
}

}  // namespace game
