#pragma once
// Pouring fuel into the car: while the view rests on the tank with the gas can in hand, the fill
// meter and its button show; holding the button pours, 10 s from empty to full, and a full tank
// readies the car's fuel. Letting go pauses at the level reached.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
}  // namespace engine

namespace game {

class FuelFilling : public engine::Component {
public:
    int layerMask = 256;
    engine::Ref<engine::GameObject> gameController;
    bool playerHoldButton = false;
    engine::Ref<engine::GameObject> fillFuelButton;
    engine::Ref<engine::GameObject> fillFuelMeter;
    engine::Ref<engine::Image> fillFuealBar;
    engine::Ref<engine::GameObject> doorRay;
    bool playerTaken = false;  // nothing writes it
    bool playSound = false;    // nothing reads it
    bool noMoreFill = false;   // nothing writes it
    engine::Ref<engine::GameObject> pickUpButton;
    engine::Ref<engine::GameObject> tanklockAnim;
    engine::Ref<engine::GameObject> fillingGasSoundHolder;
    bool tanklockAnimPlayed = false;

    static constexpr float kReach = 4;
    static constexpr float kFillPerSecond = 0.1f;

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<FuelFilling>& c);

private:
    void hide();
};

}  // namespace game
