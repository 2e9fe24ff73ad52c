#pragma once
// The privacy button of the menu: opens the consent dialog again over the menu's buttons.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/scene/registry.h"

namespace engine {
class Button;
}

namespace game {

class PrivacyButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> GDPRmenu;
    engine::Ref<engine::GameObject> menuButtons;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<PrivacyButton>& c);
};

}  // namespace game
