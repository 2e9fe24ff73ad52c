/*
 * A press marks the car as moving, then picks one of two drives from the crack count on the front
 * sensor. Both hide the driving controls and turn on the drive sound; they differ in clip, music
 * and crash triggers.
 */
#include "game/escape/CarForwardButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/escape/CarState.h"
#include "game/escape/GarageFrontSensor.h"

namespace game {

void CarForwardButton::start() {
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void CarForwardButton::OnButtonClick() {
    // Set for either drive; nothing in this class clears it again.
    if (CarState* car = gameController.get()) car->carMoving = true;
    Clips clips(carAnimation.get());
    GarageFrontSensor* front = carSensorFront.get();
    // The count must equal kCracksToBreak exactly. With no sensor set, the press gives the
    // ordinary drive.
    if (front && front->hitGaragedoorCounter == GarageFrontSensor::kCracksToBreak) {
        // The wall gives at the next crash: this drive goes through it and out.
        clips.play("CarEscape");
        setActive(forwardButton, false);
        setActive(outOffCarButton, false);
        setActive(carForwardSound, true);
        setActive(optionButton, false);
        setActive(escapeMusic, true);
        setActive(mainMusic, false);
        // Without this return the CarForward clip would be started right after CarEscape.
        return;
    }
    clips.play("CarForward");
    setActive(forwardButton, false);
    setActive(outOffCarButton, false);
    setActive(carForwardSound, true);
    setActive(engineOnSound, false);
    setActive(backCrashSound, false);
    // The ordinary drive arms the hit triggers and silences the back crash; the escape drive
    // leaves both as they are.
    setActive(CarHitTriggers, true);
    setActive(optionButton, false);
}

void CarForwardButton::describe(engine::ClassInfo<CarForwardButton>& c) {
    FIELD(c, carAnimation).plays({"CarForward", "CarEscape"});
    FIELD(c, forwardButton);
    FIELD(c, outOffCarButton);
    FIELD(c, carSensorFront);
    FIELD(c, carForwardSound).optional();
    FIELD(c, engineOnSound).optional();
    FIELD(c, backCrashSound).optional();
    FIELD(c, CarHitTriggers).optional();
    FIELD(c, optionButton).optional();
    FIELD(c, escapeMusic).optional();
    FIELD(c, mainMusic).optional();
    FIELD(c, gameController);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

}  // namespace game
