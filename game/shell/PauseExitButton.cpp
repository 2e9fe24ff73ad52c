/*
 * Leaves a paused game for the menu. start only looks up the ads hub; the click handler is
 * registered in describe and not subscribed to btn1 here.
 */
#include "game/shell/PauseExitButton.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/shell/AdsManager.h"
#include "game/shell/MenuReturn.h"
#include "game/shell/PauseMenu.h"

namespace game {

void PauseExitButton::start() { ads = AdsManager::find(world()); }

void PauseExitButton::TaskOnClick() {
    auto& w = world();
    auto& s = w.settings();
    if (s.getInt(keys::DiffData) == 4) {
        w.log().write("Back to Meun in Practice mode");
        if (auto* hub = ads.get()) hub->ShowInterstitial();
    }
    w.log().write("wanna menu");
    storeSensitivity(w, savedValue);
    pauseClick(soundHolder);
    // The scene changes at the end of the frame, so the two settings below are still written.
    // toMainMenu also brings back normal speed after the pause.
    if (auto* fetch = on<MenuReturn>(gameController)) fetch->toMainMenu();
    s.setInt(keys::teddyInPlace, 0);
    s.setInt(keys::PlayOnline, 1);
}

void PauseExitButton::describe(engine::ClassInfo<PauseExitButton>& c) {
    FIELD(c, savedValue);
    FIELD(c, soundHolder);
    FIELD(c, gameController);
    FIELD(c, buttonClicked);
    FIELD(c, btn1).optional();
    METHOD(c, TaskOnClick);
}

}  // namespace game
