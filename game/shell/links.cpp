/*
 * Reaches outside the game through engine::Services, which each function looks up in the world on
 * every call; without that system the call does nothing.
 */
#include "game/shell/links.h"

#include "engine/core/world.h"
#include "engine/services/services.h"

namespace game {

void openConfiguredPage(engine::World& w, const char* page, bool appendPackageId) {
    auto* s = w.system<engine::Services>();
    if (!s) return;
    std::string url = s->config.page(page);
    // Joined as it stands, so the configured address must already end where the identifier
    // belongs.
    if (appendPackageId) url += s->config.packageIdentifier;
    s->browser.openURL(url);
}

void callHost(engine::World& w, const char* method) {
    if (auto* s = w.system<engine::Services>()) s->hostBridge.callStatic(s->config.hostClass, method);
}

void quitApplication(engine::World& w) {
    if (auto* s = w.system<engine::Services>()) s->quit();
}

}  // namespace game
