/*
 * Requests the first ad, then registers a listener that passes each application state to
 * onAppStateChanged, which fetches the shared handler and asks it to show.
 */
#include "game/shell/AppOpenAdStarter.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/settings_keys.h"
#include "game/shell/AppOpenAdHandler.h"

namespace game {

void AppOpenAdStarter::start() {
    AppOpenAdHandler::obtainHandler(world()).requestAppOpenAd();
    if (auto* pelmo = world().system<engine::PelmoAds>()) {
        engine::World* w = &world();
        pelmo->addAppStateListener([w](engine::pelmo::AppState s) { onAppStateChanged(*w, s); });
    }
}

void AppOpenAdStarter::onAppStateChanged(engine::World& w, engine::pelmo::AppState state) {
    w.log().write(std::string("App State is ") + engine::pelmo::appStateName(state));
    // A stored 1 stops here even in the foreground; another value goes on to the handler, which
    // still shows nothing if no ad is ready.
    if (state != engine::pelmo::AppState::Foreground || w.settings().getInt(keys::ads) == 1) return;
    w.log().write("App open ad: shown, Korvi ads are not chosen");
    AppOpenAdHandler::obtainHandler(w).showAdIfAvailable();
}

void AppOpenAdStarter::describe(engine::ClassInfo<AppOpenAdStarter>&) {}

}  // namespace game
