/*
 * Registers the car's state record, which has no behaviour of its own. Other components write its
 * flags directly, as carBackSensor does when the car arrives.
 */
#include "game/flow/checkTheCar.h"

#include "engine/scene/registry.h"

namespace game {

void checkTheCar::describe(engine::ClassInfo<checkTheCar>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, hexla).optional();
    FIELD(c, batteryOK);
    FIELD(c, topplockOK);
    FIELD(c, sparkplugOK);
    FIELD(c, fuelOK);
    FIELD(c, playerHaveCarKey);
    FIELD(c, topplocksskruvar);
    FIELD(c, startButton).optional();
    FIELD(c, forwardButton).optional();
    FIELD(c, reverseButton).optional();
    // carBackSensor writes this pair as opposites: on arrival at the back, forwardOK becomes true
    // and reverseOK false, so the car can only leave forwards.
    FIELD(c, forwardOK);
    FIELD(c, reverseOK);
    FIELD(c, engineOn);
    FIELD(c, engineStartSound).optional();
    FIELD(c, engineOnSound).optional();
    FIELD(c, outOffCarButton).optional();
    FIELD(c, canNotStartCarText).optional();
    FIELD(c, needCarKeyText).optional();
    FIELD(c, textTimerOnOff);
    FIELD(c, textTimer);
    FIELD(c, carMoving);
}

}  // namespace game
