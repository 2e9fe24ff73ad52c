#pragma once
// The exit button of the pause panel: stores the look sensitivity and leaves the game for the
// menu through the menu return on the game controller.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class AdsManager;

class PauseExitButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> savedValue, soundHolder, gameController;
    bool buttonClicked = false;  // not read
    engine::Ref<engine::Button> btn1;
    engine::Ref<AdsManager> ads;

    void start() override;
    void TaskOnClick();

    static void describe(engine::ClassInfo<PauseExitButton>& c);
};

}  // namespace game
