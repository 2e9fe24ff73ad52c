#pragma once
// On the game controller: the one way from a game back to the menu.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class MenuReturn : public engine::Component {
public:
    engine::Ref<engine::GameObject> blackScreen, optionMenu, hexla;

    void toMainMenu();
    void readyToMainMenu();

    static void describe(engine::ClassInfo<MenuReturn>& c);
};

// The way back to the menu at the end of every cut-scene and ending: through the menu return on
// "GameController" where it exists; otherwise the same reset of time and the menu load, so that a
// house without it still leaves the game-over screen.
void backToMenu(engine::World& w, engine::GameObject* gameController);

}  // namespace game
