#pragma once
// The car's reverse button: the car backs to the garage's back. The first drive back starts from
// where the car stood when the game began, every later one from the wall, so each has its clip.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class CarState;

class CarReverseButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> carAnimation;
    engine::Ref<engine::GameObject> reverseButton;
    engine::Ref<engine::GameObject> outOffCarButton;
    bool reverse1Played = false;
    engine::Ref<engine::GameObject> carReverseSound1;
    engine::Ref<engine::GameObject> engineOnSound;
    engine::Ref<engine::GameObject> frontCrashSound;
    engine::Ref<engine::GameObject> frontCrashSound2;
    engine::Ref<engine::GameObject> CarHitTriggers;
    engine::Ref<engine::GameObject> optionButton;
    engine::Ref<CarState> gameController;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<CarReverseButton>& c);
};

}  // namespace game
