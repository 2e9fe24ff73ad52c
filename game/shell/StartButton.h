#pragma once
// The start button: loads the house.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class MenuClickSounds;

class StartButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> LoadingScreen, button;
    engine::Ref<MenuClickSounds> ljudHolder;
    bool buttonPressed = false;  // nothing sets it
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<StartButton>& c);
};

}  // namespace game
