/*
 * Hooks the click of btn1 to OnButtonClick(), which asks for the scene, shows the loading screen,
 * sounds the click and hides the button.
 */
#include "game/shell/StartButton.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/shell/MenuClickSounds.h"

namespace game {

void StartButton::start() {
    // An empty btn1 hooks nothing; the method is also registered by name in describe().
    if (auto* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void StartButton::OnButtonClick() {
    if (buttonPressed) return;
    world().loadScene("Scene");
    setActive(LoadingScreen, true);
    click(ljudHolder);
    setActive(button, false);
}

void StartButton::describe(engine::ClassInfo<StartButton>& c) {
    FIELD(c, LoadingScreen);
    FIELD(c, ljudHolder);
    FIELD(c, button);
    FIELD(c, buttonPressed);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

}  // namespace game
