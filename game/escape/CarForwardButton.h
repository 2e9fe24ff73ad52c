#pragma once
// The car's forward button: the car drives to the garage's front, or, once the wall is cracked
// twice, through it on the escape drive with the escape music.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class GarageFrontSensor;
class CarState;

class CarForwardButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> carAnimation;
    engine::Ref<engine::GameObject> forwardButton;
    engine::Ref<engine::GameObject> outOffCarButton;
    engine::Ref<GarageFrontSensor> carSensorFront;
    engine::Ref<engine::GameObject> carForwardSound;
    engine::Ref<engine::GameObject> engineOnSound;
    engine::Ref<engine::GameObject> backCrashSound;
    engine::Ref<engine::GameObject> CarHitTriggers;
    engine::Ref<engine::GameObject> optionButton;
    engine::Ref<engine::GameObject> escapeMusic;
    engine::Ref<engine::GameObject> mainMusic;
    engine::Ref<CarState> gameController;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<CarForwardButton>& c);
};

}  // namespace game
