#pragma once
// The button of the settings panel that opens the continue panel over it.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class MenuClickSounds;

class ContinuePanelButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> LoadingScreen, allButtons, optionBackground;
    engine::Ref<MenuClickSounds> ljudHolder;
    bool buttonPressed = false;  // not read
    engine::Ref<engine::Button> btn1;

    void OpenLastMenu();

    static void describe(engine::ClassInfo<ContinuePanelButton>& c);
};

}  // namespace game
