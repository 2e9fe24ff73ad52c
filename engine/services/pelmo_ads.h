#pragma once
// Ad network Pelmo, our stand-in with the calls the game makes: initialise; interstitials with
// loaded and closed events; app-open ads with presented, dismissed, failed-to-present,
// impression and paid events; and the application-state notifier (foreground, background).
//
// Nothing is fetched. Loads answer after the script's delay, with a fill or the script's error;
// a shown ad is the placeholder panel. Events reach the game at the start of a later frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/ad_stand_in.h"

namespace engine {

class PelmoAds;

namespace pelmo {

// A plain ad request: no keywords, no extras.
struct AdRequest {};

struct AdError {
    int code = 0;
    std::string message;
};

// What an impression earned, as the network reports it: a currency code and micros.
struct AdValue {
    std::string currencyCode;
    int64_t value = 0;
};

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };
enum class AppState { Background, Foreground };
const char* appStateName(AppState s);  // "Background", "Foreground"

class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    InterstitialAd(PelmoAds& network, std::string unitId) : network_(&network), unitId_(std::move(unitId)) {}
    AdEvent<> onAdLoaded;
    AdEvent<AdError> onAdFailedToLoad;
    AdEvent<> onAdClosed;

    void loadAd(const AdRequest& request);
    // Shows a loaded ad; anything else is logged and ignored, as the SDK does.
    void show();
    // Drops the ad: a load still running never answers, a shown one is taken away.
    void destroy();
    bool isLoaded() const { return state_ == State::Loaded; }
    bool isShowing() const { return state_ == State::Showing; }
    bool destroyed() const { return state_ == State::Destroyed; }
    const std::string& unitId() const { return unitId_; }

private:
    friend class engine::PelmoAds;
    enum class State { Created, Loading, Loaded, Failed, Showing, Shown, Destroyed };
    PelmoAds* network_;
    std::string unitId_;
    State state_ = State::Created;
    uint64_t loadNumber_ = 0;  // answers of an earlier load are ignored
};

class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    explicit AppOpenAd(PelmoAds& network) : network_(&network) {}
    AdEvent<> onAdDidDismissFullScreenContent;
    AdEvent<AdError> onAdFailedToPresentFullScreenContent;
    AdEvent<> onAdDidPresentFullScreenContent;
    AdEvent<> onAdDidRecordImpression;
    AdEvent<AdValue> onAdPaid;

    void show();
    void destroy();
    bool destroyed() const { return state_ == State::Destroyed; }

private:
    friend class engine::PelmoAds;
    enum class State { Loaded, Showing, Shown, Destroyed };
    PelmoAds* network_;
    State state_ = State::Loaded;
};

using AppOpenLoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

}  // namespace pelmo

class PelmoAds : public AdStandIn {
public:
    explicit PelmoAds(World& w) : AdStandIn(w) {}

    // The scripts of the two formats, and what an app-open impression pays.
    AdScript interstitialScript;
    AdScript appOpenScript;
    pelmo::AdValue paidValue{"USD", 1500};
    float initDelay = 0.2f;

    void initialize(std::function<void()> onComplete);
    bool initialized() const { return initialized_; }

    std::shared_ptr<pelmo::InterstitialAd> createInterstitial(std::string unitId);
    void loadAppOpenAd(std::string unitId, pelmo::ScreenOrientation orientation, const pelmo::AdRequest& request,
                       pelmo::AppOpenLoadCallback done);

    // The application-state notifier. Subscribing starts it listening to the application's
    // pauses and resumes (a background is a pause).
    void addAppStateListener(std::function<void(pelmo::AppState)> fn);
    // The application went to the background (true) or came back (false).
    void applicationPaused(bool paused);

    // What the game asked for, for tests and the trace.
    struct Counts {
        int initializations = 0;
        int interstitialsCreated = 0;
        int interstitialLoads = 0;
        int interstitialShows = 0;  // shows of a loaded interstitial
        int appOpenLoads = 0;
        int appOpenShows = 0;
    };
    const Counts& counts() const { return counts_; }
    AdPlaceholder& panel() { return panel_; }

private:
    friend class pelmo::InterstitialAd;
    friend class pelmo::AppOpenAd;
    void pollPanels() override { panel_.poll(world()); }
    void log(const std::string& line);
    void load(const std::shared_ptr<pelmo::InterstitialAd>& ad);
    void show(const std::shared_ptr<pelmo::InterstitialAd>& ad);
    void show(const std::shared_ptr<pelmo::AppOpenAd>& ad);
    void ensureAppStateRelay();
    // A destroyed ad that is on screen goes without a close event.
    void takeDownPanelOf(const void* ad);

    bool initialized_ = false;
    Counts counts_;
    size_t interstitialLoadsAnswered_ = 0;
    size_t appOpenLoadsAnswered_ = 0;
    AdPlaceholder panel_;
    AdEvent<pelmo::AppState> appState_;
    Ref<GameObject> relay_;
    const void* panelAd_ = nullptr;  // the ad the panel shows
};

}  // namespace engine
