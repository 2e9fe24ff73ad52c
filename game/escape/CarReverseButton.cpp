/*
 * A press marks the car as moving, plays one of two reverse clips and swaps buttons and sounds for
 * the drive. The choice rests on one flag that this class sets and does not clear.
 */
#include "game/escape/CarReverseButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/escape/CarState.h"

namespace game {

void CarReverseButton::start() {
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void CarReverseButton::OnButtonClick() {
    if (CarState* car = gameController.get()) car->carMoving = true;
    Clips clips(carAnimation.get());
    // The first press finds the flag false, plays CarReverse and sets it; the second and later
    // presses play CarReverse2.
    if (reverse1Played) {
        clips.play("CarReverse2");
    } else {
        clips.play("CarReverse");
        reverse1Played = true;
    }
    setActive(reverseButton, false);
    setActive(outOffCarButton, false);
    setActive(carReverseSound1, true);
    setActive(engineOnSound, false);
    // Both front crash sounds go off, whichever of them the last forward drive left on.
    setActive(frontCrashSound, false);
    setActive(frontCrashSound2, false);
    setActive(CarHitTriggers, true);
    setActive(optionButton, false);
}

void CarReverseButton::describe(engine::ClassInfo<CarReverseButton>& c) {
    FIELD(c, carAnimation).plays({"CarReverse", "CarReverse2"});
    FIELD(c, reverseButton);
    FIELD(c, outOffCarButton);
    FIELD(c, reverse1Played);
    FIELD(c, carReverseSound1).optional();
    FIELD(c, engineOnSound).optional();
    FIELD(c, frontCrashSound).optional();
    FIELD(c, frontCrashSound2).optional();
    FIELD(c, CarHitTriggers).optional();
    FIELD(c, optionButton).optional();
    FIELD(c, gameController);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

}  // namespace game
