#pragma once
// The options button of the house: opens the pause menu (PauseMenu::open).

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class PauseMenu;

class PauseButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> optionMenu, optionButton, joystick, crouchButton, bedButtons, soundHolder,
        carControls, diffButtons;
    engine::Ref<PauseMenu> sniffer;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void TaskOnClick();

    static void describe(engine::ClassInfo<PauseButton>& c);
};

}  // namespace game
