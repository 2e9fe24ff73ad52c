/*
 * Runs a load, show and reload cycle for app-open ads. A request gives the network a callback that
 * ends in onAdLoadResult, which keeps the ad and its load time; showAdIfAvailable attaches the
 * event callbacks and shows it, and a dismissal or failed presentation drops it and requests the
 * next. All of this state sits in one object shared through the world, and obtainHandler has to
 * supply that world before a request can reach the network.
 */
#include "game/shell/AppOpenAdHandler.h"

#include "engine/core/world.h"
#include "engine/services/services.h"
#include "engine/services/world_statics.h"

namespace game {

AppOpenAdHandler& AppOpenAdHandler::obtainHandler(engine::World& w) {
    auto& h = engine::worldStatics(w).shared<AppOpenAdHandler>();
    // Until world_ is set, log writes nothing and requestAppOpenAd returns early.
    h.world_ = &w;
    return h;
}

void AppOpenAdHandler::log(const std::string& line) const {
    if (world_) world_->log().write(line);
}

void AppOpenAdHandler::requestAppOpenAd() {
    auto* pelmo = world_ ? world_->system<engine::PelmoAds>() : nullptr;
    if (!pelmo) return;
    std::string unit;
    if (auto* s = world_->system<engine::Services>()) unit = s->config.pelmoAppOpenUnitId;
    // The handler lives as long as the world and the network, so the callback may hold it.
    pelmo->loadAppOpenAd(unit, engine::pelmo::ScreenOrientation::LandscapeLeft, engine::pelmo::AdRequest{},
                         [this](std::shared_ptr<engine::pelmo::AppOpenAd> ad, std::optional<engine::pelmo::AdError> e) {
                             onAdLoadResult(std::move(ad), std::move(e));
                         });
}

void AppOpenAdHandler::onAdLoadResult(std::shared_ptr<engine::pelmo::AppOpenAd> ad,
                                      std::optional<engine::pelmo::AdError> error) {
    // A failed load leaves an ad that is already held, and its load time, untouched.
    if (error) {
        log("Failed to load the ad. (reason: " + error->message + ")");
        return;
    }
    appOpenAd = std::move(ad);
    loadTime = clock();
}

bool AppOpenAdHandler::isAdAvailable() const {
    if (!appOpenAd) return false;
    // The age is a fraction of hours: an ad loaded at 10:00 is still available at 13:59 (about
    // 3.98) and no longer at 14:00 (4.0).
    std::chrono::duration<double, std::ratio<3600>> age = clock() - loadTime;
    return age.count() < 4.0;
}

void AppOpenAdHandler::showAdIfAvailable() {
    // Returning before the callbacks are added also keeps a second call from attaching them twice
    // to the same ad.
    if (!isAdAvailable() || isShowingAd || showPending_) return;
    auto& ad = *appOpenAd;
    ad.onAdDidDismissFullScreenContent.add([this] { onAdDismissed(); });
    ad.onAdFailedToPresentFullScreenContent.add([this](engine::pelmo::AdError e) { onAdFailedToPresent(e); });
    ad.onAdDidPresentFullScreenContent.add([this] { onAdPresented(); });
    ad.onAdDidRecordImpression.add([this] { onAdImpression(); });
    ad.onAdPaid.add([this](engine::pelmo::AdValue v) { onAdPaid(v); });
    // Set ahead of show, so that a dismissal or failure is what clears it last; a flag set
    // afterwards could stay true and block later shows.
    showPending_ = true;
    ad.show();
}

void AppOpenAdHandler::onAdPresented() {
    log("Displayed app open ad");
    isShowingAd = true;
}

void AppOpenAdHandler::onAdDismissed() {
    log("Closed app open ad");
    // Dropped before the new request, so isAdAvailable stays false until the next load succeeds
    // and a used ad is not shown again.
    appOpenAd.reset();
    isShowingAd = false;
    showPending_ = false;
    requestAppOpenAd();
}

void AppOpenAdHandler::onAdFailedToPresent(const engine::pelmo::AdError& error) {
    log("Failed to present the ad (reason: " + error.message + ")");
    appOpenAd.reset();
    showPending_ = false;
    requestAppOpenAd();
}

void AppOpenAdHandler::onAdImpression() { log("Recorded ad impression"); }

void AppOpenAdHandler::onAdPaid(const engine::pelmo::AdValue& value) {
    // The network's own text has no closing parenthesis.
    log("Received paid event. (currency: " + value.currencyCode + ", value: " + std::to_string(value.value));
}

}  // namespace game
