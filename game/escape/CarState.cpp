/*
 * Holds the car's readiness flags and turns a start attempt into either a running engine with one
 * drive button, or a message that update hides after a few seconds. CarSeatButton reads and clears
 * engineOn, and the drive buttons set carMoving.
 */
#include "game/escape/CarState.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"

namespace game {

bool CarState::readyToStart() const {
    // The screw count is a float compared exactly, which works for whole numbers: 6 passes, 5 or 7
    // does not.
    return batteryOK && topplockOK && sparkplugOK && fuelOK && playerHaveCarKey && topplocksskruvar == kScrews;
}

void CarState::startCar() {
    if (readyToStart()) {
        setActive(startButton, false);
        startRoutine(startEngine());
        // The car stands against the garage wall at first: the first drive is backwards.
        bool forward = !reverseOK && forwardOK;
        // Forward is offered when forwardOK is set and reverseOK is not; both set or both clear
        // give reverse.
        setActive(forwardButton, forward);
        setActive(reverseButton, !forward);
        return;
    }
    // The same test without the key. With all parts fitted and 6 screws it picks the key text;
    // with the battery missing too, the general one.
    bool onlyTheKey = batteryOK && topplockOK && sparkplugOK && fuelOK && topplocksskruvar == kScrews;
    // Restarts the count, so a repeated press shows its text for the full time.
    textTimer = 0;
    setActive(onlyTheKey ? needCarKeyText : canNotStartCarText, true);
    textTimerOnOff = true;
}

engine::Routine CarState::startEngine() {
    engineOn = true;
    setActive(engineStartSound, true);
    if (ChaseRecord* ai = on<ChaseRecord>(hexla)) ai->carStarted();  // she hears the engine
    co_await engine::wait(0.6f);
    setActive(engineOnSound, true);
}

void CarState::update(float dt) {
    if (!textTimerOnOff) return;
    textTimer += dt;
    if (textTimer > kTextSeconds) {
        textTimerOnOff = false;
        textTimer = 0;
        // Hides both texts, as the timer does not record which one was shown.
        setActive(canNotStartCarText, false);
        setActive(needCarKeyText, false);
    }
}

void CarState::describe(engine::ClassInfo<CarState>& c) {
    FIELD(c, hexla);
    FIELD(c, batteryOK);
    FIELD(c, topplockOK);
    FIELD(c, sparkplugOK);
    FIELD(c, fuelOK);
    FIELD(c, playerHaveCarKey);
    FIELD(c, topplocksskruvar);
    FIELD(c, startButton);
    FIELD(c, forwardButton);
    FIELD(c, reverseButton);
    FIELD(c, forwardOK);
    FIELD(c, reverseOK);
    FIELD(c, engineOn);
    FIELD(c, engineStartSound);
    FIELD(c, engineOnSound);
    c.sceneKey("outOffCarButton");  // nothing of the car's own reads it
    FIELD(c, canNotStartCarText);
    FIELD(c, needCarKeyText);
    FIELD(c, textTimerOnOff);
    FIELD(c, textTimer);
    FIELD(c, carMoving);
    METHOD(c, startCar);
    METHOD(c, startEngine);
}

}  // namespace game
