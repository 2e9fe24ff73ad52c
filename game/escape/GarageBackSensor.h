#pragma once
// The sensor at the garage's back: it stops the car when it arrives and offers the drive
// forward. The first arrival shakes the boot lid off.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class CarState;

class GarageBackSensor : public engine::Component {
public:
    engine::Ref<CarState> gameController;
    engine::Ref<engine::GameObject> forwardButton;
    engine::Ref<engine::GameObject> ReverseButton;
    engine::Ref<engine::GameObject> baklucka;
    bool bakluckaLoss = false;
    engine::Ref<engine::GameObject> outOffCarButton;
    engine::Ref<engine::GameObject> headAnim;
    engine::Ref<engine::GameObject> carReverseSound1;
    engine::Ref<engine::GameObject> engineOnSound;
    engine::Ref<engine::GameObject> crashSound;
    engine::Ref<engine::GameObject> CarHitTriggers;
    engine::Ref<engine::GameObject> optionButton;

    static constexpr float kPartGoneSeconds = 8;

    void onTriggerEnter(engine::Collider& other) override;
    engine::Routine carArrives();

    static void describe(engine::ClassInfo<GarageBackSensor>& c);
};

}  // namespace game
