#pragma once
// A menu button that hands over to the host application: "clickQuitButton" calls the host
// class's static "onExit", "ClickMoregamesButton" its "onShowMore"; then the click sounds. The
// host class is a setting (engine::ServiceConfig::hostClass). On the desktop there is no host:
// the bridge writes the call to the log and nothing else happens.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class MenuClickSounds;

class HostCallButton : public engine::Component {
public:
    engine::Ref<MenuClickSounds> ljudHolder;
    bool buttonPressed = false;
    bool buttonsounds = false;
    engine::Ref<engine::Button> btn1;
    const char* hostMethod = "onExit";

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<HostCallButton>& family);
};

}  // namespace game
