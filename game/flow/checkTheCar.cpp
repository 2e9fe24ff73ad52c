#include "game/flow/checkTheCar.h"

#include "engine/scene/registry.h"

namespace game {

void checkTheCar::describe(engine::ClassInfo<checkTheCar>& c) {
    c.field("hexla", &checkTheCar::hexla)
        .field("batteryOK", &checkTheCar::batteryOK)
        .field("topplockOK", &checkTheCar::topplockOK)
        .field("sparkplugOK", &checkTheCar::sparkplugOK)
        .field("fuelOK", &checkTheCar::fuelOK)
        .field("playerHaveCarKey", &checkTheCar::playerHaveCarKey)
        .field("topplocksskruvar", &checkTheCar::topplocksskruvar)
        .field("startButton", &checkTheCar::startButton)
        .field("forwardButton", &checkTheCar::forwardButton)
        .field("reverseButton", &checkTheCar::reverseButton)
        .field("forwardOK", &checkTheCar::forwardOK)
        .field("reverseOK", &checkTheCar::reverseOK)
        .field("engineOn", &checkTheCar::engineOn)
        .field("engineStartSound", &checkTheCar::engineStartSound)
        .field("engineOnSound", &checkTheCar::engineOnSound)
        .field("outOffCarButton", &checkTheCar::outOffCarButton)
        .field("canNotStartCarText", &checkTheCar::canNotStartCarText)
        .field("needCarKeyText", &checkTheCar::needCarKeyText)
        .field("textTimerOnOff", &checkTheCar::textTimerOnOff)
        .field("textTimer", &checkTheCar::textTimer)
        .field("carMoving", &checkTheCar::carMoving);
}

}  // namespace game
