#pragma once
// The close button of the pause panel: resumes the game (PauseMenu::close) and stores the look
// sensitivity.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class PauseMenu;

class PauseCloseButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> gameController, optionMenu, optionButton, joystick, crouchButton, bedButtons,
        savedValue, soundHolder, carControls, diffButtons;
    engine::Ref<PauseMenu> sniffer;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void TaskOnClick();

    static void describe(engine::ClassInfo<PauseCloseButton>& c);
};

}  // namespace game
