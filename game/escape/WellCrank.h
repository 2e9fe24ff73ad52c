#pragma once
// The well crank, on the crank holder. Once the interaction ray has put the handle on the well
// (`vevInPlace`), looking at the crank shows the crank button; while it is held the crank and
// the winch turn and the rope winds up, with the creak, until the rope's end reaches the stop
// zone, which ends the cranking for good.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class WellCrankCreak;

class WellCrank : public engine::Component {
public:
    int layerMask = 256;
    bool playerHoldButton = false;
    engine::Ref<engine::GameObject> brunnsVevButton;
    engine::Ref<engine::GameObject> doorRay;
    bool playerTaken = false;
    bool playSound = false;
    engine::Ref<engine::GameObject> rope;
    engine::Ref<engine::GameObject> winch;
    bool noMoreVev = false;
    bool vevInPlace = false;  // written by the interaction ray
    engine::Ref<WellCrankCreak> brunnsLjud;

    static constexpr float kReach = 4;             // metres of the look ray
    static constexpr float kTurnPerSecond = 100;   // degrees of the crank and the winch
    static constexpr float kRopePerSecond = 0.5f;  // metres of rope wound up

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<WellCrank>& c);

private:
    void hide();
};

}  // namespace game
