/*
 * Passes load and show requests for one placement to the Korvi system and logs the outcome.
 * Loading and showing are separate calls joined only by _adUnitId, and showing starts no load of
 * its own here. The instance is held per world and settled in awake.
 */
#include "game/shell/KorviAdsCalls.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/korvi_ads.h"
#include "engine/services/world_statics.h"

namespace game {

engine::Ref<KorviAdsCalls>& KorviAdsCalls::instance(engine::World& w) {
    return engine::worldStatics(w).instance<KorviAdsCalls>();
}

void KorviAdsCalls::awake() { engine::keepFirstInstance(*this); }

// The listeners hold the world and the placement, not the wrapper: they only write the log.
void KorviAdsCalls::RequestInterstitialKorvi() {
    log("Loading Ad: " + _adUnitId);
    auto* korvi = world().system<engine::KorviAds>();
    // Without a Korvi system the request ends here, with only the log line above as its trace.
    if (!korvi) return;
    engine::World* w = &world();
    korvi->load(_adUnitId, {[w](const std::string&) { w->log().write("Korvi ads loaded "); },
                            [w](const std::string&, engine::korvi::LoadError, const std::string&) {
                                w->log().write("Korvi ads failed to load ");
                            }});
}

void KorviAdsCalls::ShowInterstitialKorvi() {
    log("Showing Ad: " + _adUnitId);
    auto* korvi = world().system<engine::KorviAds>();
    if (!korvi) return;
    engine::World* w = &world();
    engine::korvi::ShowListener listener;
    // Only the failure callback is filled in; the rest of the listener keeps its defaults.
    listener.onShowFailure = [w](const std::string& placement, engine::korvi::ShowError e, const std::string& message) {
        w->log().write("Error showing Ad Unit " + placement + ": " + engine::korvi::errorName(e) + " - " + message);
    };
    korvi->show(_adUnitId, std::move(listener));
}

void KorviAdsCalls::describe(engine::ClassInfo<KorviAdsCalls>& c) {
    FIELD(c, _adUnitId);
    METHOD(c, RequestInterstitialKorvi);
    METHOD(c, ShowInterstitialKorvi);
}

}  // namespace game
