#pragma once
// App-open ads of network Pelmo: one ad loaded ahead, kept for at most four hours, shown when
// the application comes back to the foreground, and replaced by a fresh one once it closed.
// A plain object, one per run (per world), created on first use.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "engine/services/pelmo_ads.h"

namespace engine {
class World;
}

namespace game {

class AppOpenAdHandler {
public:
    using Clock = std::chrono::system_clock;

    std::shared_ptr<engine::pelmo::AppOpenAd> appOpenAd;  // the loaded ad waiting to be shown
    bool isShowingAd = false;
    Clock::time_point loadTime{};  // UTC
    // Now in UTC; tests move it.
    std::function<Clock::time_point()> clock = [] { return Clock::now(); };

    static AppOpenAdHandler& obtainHandler(engine::World& w);

    void requestAppOpenAd();
    void onAdLoadResult(std::shared_ptr<engine::pelmo::AppOpenAd> ad, std::optional<engine::pelmo::AdError> error);
    // A loaded ad younger than four hours.
    bool isAdAvailable() const;
    void showAdIfAvailable();

    void onAdPresented();
    void onAdDismissed();
    void onAdFailedToPresent(const engine::pelmo::AdError& error);
    void onAdImpression();
    void onAdPaid(const engine::pelmo::AdValue& value);

    // True from a show until the ad is dismissed or fails to present: a second foreground in
    // between shows nothing, even before the presented event sets isShowingAd.
    bool showPending() const { return showPending_; }

private:
    void log(const std::string& line) const;
    engine::World* world_ = nullptr;
    bool showPending_ = false;
};

}  // namespace game
