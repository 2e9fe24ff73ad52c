/*
 * Swaps the main menu's buttons with the quit menu and back, and quits only on a yes that finds
 * the dialog armed. The arming is kept in the settings store under QuitSniff rather than in the
 * object, so start has to clear it. Opening the dialog also requests an interstitial if an ads
 * manager was found.
 */
#include "game/shell/QuitDialog.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/shell/AdsManager.h"
#include "game/shell/links.h"

namespace game {

void QuitDialog::start() {
    world().settings().setInt(keys::QuitSniff, 0);
    adsManager = AdsManager::find(world());
}

void QuitDialog::DisplayQuitMenu() {
    setActive(MainmenuButtons, false);
    setActive(QuitMenu, true);
    if (auto* hub = adsManager.get()) hub->RequestInterstitial();
}

void QuitDialog::NoQuitMenu() {
    setActive(MainmenuButtons, true);
    setActive(QuitMenu, false);
}

void QuitDialog::YesQuitMenu() {
    auto& s = world().settings();
    // The first yes reads 0 and stores 1; the next reads 1 and quits.
    int armed = s.getInt(keys::QuitSniff);
    if (armed == 1)
        quitApplication(world());
    else if (armed == 0)
        s.setInt(keys::QuitSniff, 1);
}

void QuitDialog::describe(engine::ClassInfo<QuitDialog>& c) {
    FIELD(c, QuitMenu);
    FIELD(c, MainmenuButtons);
    FIELD(c, menuButtons).optional();
    METHOD(c, DisplayQuitMenu);
    METHOD(c, NoQuitMenu);
    METHOD(c, YesQuitMenu);
}

}  // namespace game
