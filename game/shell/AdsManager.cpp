#include "game/shell/AdsManager.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"
#include "engine/services/world_statics.h"
#include "game/common/settings_keys.h"
#include "game/shell/KorviAdsCalls.h"

namespace game {

engine::Ref<AdsManager>& AdsManager::instance(engine::World& w) {
    return engine::worldStatics(w).instance<AdsManager>();
}

AdsManager* AdsManager::find(engine::World& w) {
    // A hub that a scene load brought as a copy is still found by its name until the frame
    // ends, but it is going: calls go to the one that stays.
    if (auto* hub = instance(w).get()) return hub;
    auto* o = w.find("AdsManager");
    return o ? o->getComponent<AdsManager>() : nullptr;
}

void AdsManager::awake() {
    engine::World& w = world();
    engine::keepFirstInstance(*this);
    // Either way the network chosen now is initialised, the copy's too.
    log("Here i chose wich interstitial");
    if (w.settings().hasKey(keys::ads) && w.settings().getInt(keys::ads) == 1) {
        if (auto* korvi = w.system<engine::KorviAds>()) {
            engine::World* world = &w;
            korvi->initialize(korviAdsGameId, _testMode,
                              {[world] { OnInitializationComplete(*world); },
                               [world](engine::korvi::InitializationError e, const std::string& m) {
                                   OnInitializationFailed(*world, e, m);
                               }});
        }
        log("AdsManager : i initialised Korvi Ads");
        return;
    }
    if (auto* pelmo = w.system<engine::PelmoAds>()) pelmo->initialize([] {});
    log("AdsManager : i initialised Pelmo");
}

void AdsManager::start() {
    if (instance(world()).get() != this) return;  // a copy on its way out
    if (auto* s = world().system<engine::Services>()) s->screenNeverSleeps = true;
    if (auto* o = world().find("KorviAdsCalls")) adsCalls = o->getComponent<KorviAdsCalls>();
    isInterstLoaded = false;
}

KorviAdsCalls* AdsManager::korviCalls() {
    if (!adsCalls.get()) adsCalls = KorviAdsCalls::instance(world()).get();
    return adsCalls.get();
}

bool AdsManager::korviChosen(const std::string& call) {
    auto& s = world().settings();
    if (!s.hasKey(keys::ads)) {
        log(call + " : no ads key, Pelmo");
        return false;
    }
    if (s.getInt(keys::ads) == 1) {
        log(call + " : ads is 1, Korvi");
        return true;
    }
    log(call + " : ads is not 1, Pelmo");
    return false;
}

void AdsManager::RequestInterstitial() {
    if (!korviChosen("RequestInterstitial")) {
        RequestInterstitialpelmo();
    } else if (auto* k = korviCalls()) {
        k->RequestInterstitialKorvi();
    }
}

void AdsManager::ShowInterstitial() {
    if (!korviChosen("ShowInterstitial")) {
        ShowInterstitialpelmo();
    } else if (auto* k = korviCalls()) {
        k->ShowInterstitialKorvi();
    }
}

void AdsManager::RequestInterstitialpelmo() {
    log("requesting pelmo ... ");
    auto* pelmo = world().system<engine::PelmoAds>();
    if (!pelmo) return;
    // The ad this one replaces goes unless it is on screen: its own close takes it away then.
    // Left alone it would stay loaded in the network and could still report itself loaded.
    if (interstitial && !interstitial->isShowing()) interstitial->destroy();
    std::string unit;
    if (auto* s = world().system<engine::Services>()) unit = s->config.pelmoInterstitialUnitId;
    auto ad = pelmo->createInterstitial(unit);
    interstitial = ad;
    ad->onAdLoaded.add(*this, [this] { onInterstitialLoaded(); });
    std::weak_ptr<engine::pelmo::InterstitialAd> which = ad;
    ad->onAdClosed.add(*this, [this, which] {
        if (auto a = which.lock()) closed(a);
    });
    ad->loadAd(engine::pelmo::AdRequest{});
}

void AdsManager::ShowInterstitialpelmo() {
    if (isInterstLoaded && interstitial) interstitial->show();
    log("Showing Pelmo ads ... ");
}

void AdsManager::onInterstitialLoaded() {
    isInterstLoaded = true;
    log("AdsManager interstitial Loaded ");
}

void AdsManager::onInterstitialClosed() {
    if (interstitial) interstitial->destroy();
    interstitial.reset();
    isInterstLoaded = false;
    log("AdsManager interstitial CLosed");
}

void AdsManager::closed(const std::shared_ptr<engine::pelmo::InterstitialAd>& ad) {
    if (ad == interstitial) {
        onInterstitialClosed();
        return;
    }
    // An ad that a later request replaced while it was on screen: it goes, and the newer one
    // keeps its own loaded flag.
    ad->destroy();
    log("AdsManager interstitial CLosed");
}

void AdsManager::OnInitializationComplete(engine::World& w) { w.log().write("Korvi Ads initialization complete."); }

void AdsManager::OnInitializationFailed(engine::World& w, engine::korvi::InitializationError error,
                                        const std::string& message) {
    w.log().write(std::string("Korvi Ads Initialization Failed: ") + engine::korvi::errorName(error) + " - " + message);
}

void AdsManager::describe(engine::ClassInfo<AdsManager>& c) {
    FIELD(c, isInterstLoaded);
    FIELD(c, korviAdsGameId);
    FIELD(c, _adUnitId);
    FIELD(c, _testMode);
    FIELD(c, adsCalls).optional();  // found when the hub starts
    METHOD(c, RequestInterstitial);
    METHOD(c, ShowInterstitial);
    METHOD(c, RequestInterstitialpelmo);
    METHOD(c, ShowInterstitialpelmo);
}

}  // namespace game
