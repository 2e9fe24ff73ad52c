#pragma once
// The car's state. Only its record is here yet: Hexla reads `carMoving` before she pulls the
// player out of the car; the car itself comes with its repair.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class checkTheCar : public engine::Component {
public:
    engine::Ref<engine::GameObject> hexla;
    bool batteryOK = false;
    bool topplockOK = false;
    bool sparkplugOK = false;
    bool fuelOK = false;
    bool playerHaveCarKey = false;
    float topplocksskruvar = 0;
    engine::Ref<engine::GameObject> startButton;
    engine::Ref<engine::GameObject> forwardButton;
    engine::Ref<engine::GameObject> reverseButton;
    bool forwardOK = false;
    bool reverseOK = false;
    bool engineOn = false;
    engine::Ref<engine::GameObject> engineStartSound;
    engine::Ref<engine::GameObject> engineOnSound;
    engine::Ref<engine::GameObject> outOffCarButton;
    engine::Ref<engine::GameObject> canNotStartCarText;
    engine::Ref<engine::GameObject> needCarKeyText;
    bool textTimerOnOff = false;
    float textTimer = 0;
    bool carMoving = false;

    static void describe(engine::ClassInfo<checkTheCar>& c);
};

}  // namespace game
