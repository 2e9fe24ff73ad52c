/*
 * Moves between the menu's panels by switching game objects on and off, and runs the two-step
 * quit. The back handlers keep the MenuKey setting in step with the panel shown, and update reads
 * that setting to pick the handler for a back press. awake finds the ads hub before start asks it
 * for an interstitial, which YesQuitMenu shows later.
 */
#include "game/shell/MenuPanels.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/shell/AdsManager.h"
#include "game/shell/links.h"

namespace game {

void MenuPanels::awake() { adsManager = AdsManager::find(world()); }

void MenuPanels::start() {
    auto& s = world().settings();
    // Both values live in the settings, not in this component, so they are reset here: the menu
    // begins at the base panel with the quit not yet armed.
    s.setInt(keys::MenuKey, 1);
    s.setInt(keys::QuitSniff, 0);
    if (auto* hub = adsManager.get()) hub->RequestInterstitial();
}

void MenuPanels::update(float) {
    if (!world().input().backKeyDown()) return;
    // The key is read once, so that one press walks back one panel.
    switch (world().settings().getInt(keys::MenuKey)) {
        case 3:
            BackToMenu();
            break;
        case 2:
            BackToBaseMenu();
            break;
        case 1:
            // The online panel and the quit dialog leave MenuKey at 1, so their visibility decides
            // what a back press closes.
            if (activeSelf(PlayOnlineMenu))
                CloseOnlineMenu();
            else if (activeSelf(QuitMenu))
                NoQuitMenu();
            else
                DisplayQuitMenu();
            break;
        default:
            break;
    }
}

void MenuPanels::BackToMenu() {
    world().settings().setInt(keys::MenuKey, 2);
    setActive(ContinueMenu, false);
    setActive(OptionMenuBg, true);
    setActive(MenuElements, true);
}

void MenuPanels::BackToBaseMenu() {
    world().settings().setInt(keys::MenuKey, 1);
    setActive(OptionMenuBg, false);
    setActive(MenuElements, false);
    setActive(MenuBg, true);
    setActive(BaseMenuelements, true);
}

void MenuPanels::CloseOnlineMenu() { setActive(PlayOnlineMenu, false); }

void MenuPanels::DisplayQuitMenu() {
    setActive(BaseMenuelements, false);
    setActive(QuitMenu, true);
}

void MenuPanels::NoQuitMenu() {
    setActive(BaseMenuelements, true);
    setActive(QuitMenu, false);
}

// Quitting takes two presses of Yes: the first finds QuitSniff at 0, stores 1 and shows the
// interstitial; the second finds 1 and quits. NoQuitMenu does not reset the value, so an armed
// quit stays armed until start runs again.
void MenuPanels::YesQuitMenu() {
    auto& w = world();
    int armed = w.settings().getInt(keys::QuitSniff);
    if (armed == 1) {
        w.log().write("YES => Now i quit");
        quitApplication(w);
    } else if (armed == 0) {
        w.settings().setInt(keys::QuitSniff, 1);
        if (auto* hub = adsManager.get()) hub->ShowInterstitial();
    }
}

void MenuPanels::NormalQuit() {
    quitApplication(world());
    world().log().write("NormalQUit");
}

void MenuPanels::GoOnline() {
    world().settings().setInt(keys::OnlineOpened, 1);
    openConfiguredPage(world(), "onlineGames");
}

void MenuPanels::describe(engine::ClassInfo<MenuPanels>& c) {
    FIELD(c, MenuBg);
    FIELD(c, BaseMenuelements);
    FIELD(c, OptionMenuBg);
    FIELD(c, MenuElements);
    FIELD(c, PlayOnlineMenu).optional();
    FIELD(c, ContinueMenu);
    FIELD(c, QuitMenu);
    METHOD(c, BackToMenu);
    METHOD(c, BackToBaseMenu);
    METHOD(c, CloseOnlineMenu);
    METHOD(c, DisplayQuitMenu);
    METHOD(c, NoQuitMenu);
    METHOD(c, YesQuitMenu);
    METHOD(c, NormalQuit);
    METHOD(c, GoOnline);
}

}  // namespace game
