/*
 * Handles the car reaching its rear sensor: a collider tagged "car" starts a routine that turns
 * the allowed direction from reverse to forward, marks the car as standing still, and switches
 * buttons and sounds to match. The first arrival also costs the car the part held in baklucka.
 */
#include "game/flow/carBackSensor.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/flow/checkTheCar.h"
#include "game/flow/looseCarPart.h"

namespace game {

void carBackSensor::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("car")) return;
    startRoutine(carArrives());
}

// There is no wait inside, so the steps run straight through. Being a registered routine, it can
// also be started by name without the trigger.
engine::Routine carBackSensor::carArrives() {
    if (checkTheCar* car = gameController.get()) {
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
    // The part can come off only once, so the flag is set along with the drop. The switches above
    // run again on each arrival.
    if (!bakluckaLoss) {
        bakluckaLoss = true;
        dropLoosePart(baklucka.get(), kPartGoneSeconds, true);
    }
    co_return;
}

void carBackSensor::describe(engine::ClassInfo<carBackSensor>& c) {
    FIELD(c, gameController);
    FIELD(c, forwardButton);
    FIELD(c, ReverseButton);
    FIELD(c, baklucka).optional();
    FIELD(c, bakluckaLoss);
    FIELD(c, outOffCarButton);
    FIELD(c, headAnim).optional();
    FIELD(c, carReverseSound1).optional();
    FIELD(c, engineOnSound).optional();
    FIELD(c, crashSound).optional();
    FIELD(c, CarHitTriggers).optional();
    FIELD(c, optionButton).optional();
    METHOD(c, carArrives);
}

}  // namespace game
