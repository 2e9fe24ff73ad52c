#pragma once
// The menu's play button: it opens the difficulty and settings panel over the base menu.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class MenuClickSounds;

class ClickPlayButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> allButtons, OptionButtons, Menubackground, optionbackground;
    engine::Ref<MenuClickSounds> ljudHolder;
    bool buttonPressed = false, buttonsounds = false;
    engine::Ref<engine::Button> btn1;

    void TaskOnClick();

    static void describe(engine::ClassInfo<ClickPlayButton>& c);
};

}  // namespace game
