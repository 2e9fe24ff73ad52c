/*
 * Reacts to an object tagged "car" by flipping CarState from reverse to forward and swapping
 * buttons and sounds to match. It is the counterpart of GarageFrontSensor, which sets the same
 * flags the other way round, so the two ends alternate the allowed direction. Here the buttons
 * change at once, without that sensor's one second wait.
 */
#include "game/escape/GarageBackSensor.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/escape/CarState.h"
#include "game/escape/loose_car_part.h"

namespace game {

void GarageBackSensor::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("car")) return;
    startRoutine(carArrives());
}

engine::Routine GarageBackSensor::carArrives() {
    if (CarState* car = gameController.get()) {
        car->reverseOK = false;
        car->forwardOK = true;
        car->carMoving = false;
    }
    Clips(headAnim.get()).play("HeadBackward");
    setActive(forwardButton, true);
    setActive(ReverseButton, false);
    setActive(outOffCarButton, true);
    setActive(optionButton, true);
    setActive(carReverseSound1, false);
    setActive(engineOnSound, true);
    setActive(crashSound, true);
    setActive(CarHitTriggers, false);
    // The flag is set before the drop, so later arrivals leave the lid alone.
    if (!bakluckaLoss) {
        bakluckaLoss = true;
        dropLoosePart(baklucka.get(), kPartGoneSeconds, true);
    }
    // With no co_await in the body, this statement is what makes the function a coroutine.
    co_return;
}

void GarageBackSensor::describe(engine::ClassInfo<GarageBackSensor>& c) {
    FIELD(c, gameController);
    FIELD(c, forwardButton);
    FIELD(c, ReverseButton);
    FIELD(c, baklucka).optional();
    FIELD(c, bakluckaLoss);
    FIELD(c, outOffCarButton);
    FIELD(c, headAnim).optional().plays({"HeadBackward"});
    FIELD(c, carReverseSound1).optional();
    FIELD(c, engineOnSound).optional();
    FIELD(c, crashSound).optional();
    FIELD(c, CarHitTriggers).optional();
    FIELD(c, optionButton).optional();
    METHOD(c, carArrives);
}

}  // namespace game
