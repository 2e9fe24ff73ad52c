#pragma once
// The menu scene's panels and the back key that walks back through them.
//
// "MenuKey" tells the back key which panel is open: 1 the base menu, 2 the difficulty and
// settings panel, 3 the continue panel over it. One press takes one step back; on the base menu
// it closes the online panel or the quit dialog, or opens the quit dialog.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class AdsManager;

class MenuPanels : public engine::Component {
public:
    engine::Ref<engine::GameObject> MenuBg, BaseMenuelements, OptionMenuBg, MenuElements, PlayOnlineMenu, ContinueMenu,
        QuitMenu;
    engine::Ref<AdsManager> adsManager;

    void awake() override;
    void start() override;
    void update(float dt) override;

    void BackToMenu();
    void BackToBaseMenu();
    void CloseOnlineMenu();
    void DisplayQuitMenu();
    void NoQuitMenu();
    void YesQuitMenu();
    void NormalQuit();
    void GoOnline();

    static void describe(engine::ClassInfo<MenuPanels>& c);
};

}  // namespace game
