#pragma once
// The car's state, on "GameController": the readiness of its parts (set by the interaction ray
// as the player fits them, and by the fuel filling), the engine, and which drive the next start
// offers. A press of the start button starts the engine, which Hexla hears, or shows why it
// cannot start.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class CarState : public engine::Component {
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
    engine::Ref<engine::GameObject> canNotStartCarText;
    engine::Ref<engine::GameObject> needCarKeyText;
    bool textTimerOnOff = false;
    float textTimer = 0;
    bool carMoving = false;

    static constexpr float kScrews = 6;
    static constexpr float kTextSeconds = 3;

    void update(float dt) override;
    void startCar();
    engine::Routine startEngine();
    // Everything the engine needs, at this moment.
    bool readyToStart() const;

    static void describe(engine::ClassInfo<CarState>& c);
};

}  // namespace game
