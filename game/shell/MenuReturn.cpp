#include "game/shell/MenuReturn.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"

namespace game {

void MenuReturn::toMainMenu() {
    auto& w = world();
    w.setTimeScale(1);
    setActive(blackScreen, true);
    setActive(optionMenu, false);
    setActive(hexla, false);
    w.loadScene("Menu");  // at the end of the frame: the caller's remaining steps still run
    w.settings().setInt(keys::PlayOnline, 1);
}

void MenuReturn::readyToMainMenu() {
    world().setTimeScale(1);
    world().loadScene("Menu");
}

void MenuReturn::describe(engine::ClassInfo<MenuReturn>& c) {
    FIELD(c, blackScreen);
    FIELD(c, optionMenu);
    FIELD(c, hexla);
    METHOD(c, toMainMenu);
    METHOD(c, readyToMainMenu);
}

void backToMenu(engine::World& w, engine::GameObject* gameController) {
    // Every game over goes back through the pause menu's way to the menu, which resets time.
    if (auto* fetch = on<MenuReturn>(gameController)) {
        fetch->toMainMenu();
        return;
    }
    // A house without its game controller still leaves for the menu, at normal speed.
    w.setTimeScale(1);
    w.loadScene("Menu");
}

}  // namespace game
