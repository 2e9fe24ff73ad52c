/*
 * Plays two ad formats through one panel. An ad object keeps its own state and passes loads and
 * shows to PelmoAds, which queues the answers with after() and moves the state on. Steps queued
 * for an existing ad hold it by shared_ptr and test its state again before they act, since the
 * game may have destroyed it meanwhile. panelAd_ records which ad is on screen. Application pauses
 * take a separate route, from a relay component to the listeners.
 */
#include "engine/services/pelmo_ads.h"

#include "engine/core/game_object.h"

namespace engine {

namespace pelmo {

const char* appStateName(AppState s) { return s == AppState::Foreground ? "Foreground" : "Background"; }

// Calling again while a load is pending starts a new one: with loads 1 and 2 queued, answer 1
// finds loadNumber_ at 2 and is dropped. The ad must be owned by a shared_ptr, as
// createInterstitial() makes it, or shared_from_this() throws.
void InterstitialAd::loadAd(const AdRequest&) {
    if (state_ == State::Destroyed || state_ == State::Showing) return;
    state_ = State::Loading;
    ++loadNumber_;
    network_->load(shared_from_this());
}

void InterstitialAd::show() {
    if (state_ != State::Loaded) {
        network_->log("Pelmo stand-in: an interstitial that has not loaded was not shown");
        return;
    }
    network_->show(shared_from_this());
}

void InterstitialAd::destroy() {
    if (state_ == State::Destroyed) return;
    if (state_ == State::Showing) network_->takeDownPanelOf(this);
    state_ = State::Destroyed;
    onAdLoaded.clear();
    onAdFailedToLoad.clear();
    onAdClosed.clear();
}

void AppOpenAd::show() {
    if (state_ != State::Loaded) {
        network_->log("Pelmo stand-in: an app-open ad can be shown once, after it loaded");
        return;
    }
    network_->show(shared_from_this());
}

void AppOpenAd::destroy() {
    if (state_ == State::Showing) network_->takeDownPanelOf(this);
    state_ = State::Destroyed;
}

}  // namespace pelmo

namespace {

// Hears the application's pauses and resumes for the notifier: kept across scene loads, so
// that it hears them whatever scene is on.
class AppStateRelay : public Component {
public:
    PelmoAds* network = nullptr;
    void onApplicationPause(bool paused) override {
        if (network) network->applicationPaused(paused);
    }
};

}  // namespace

void PelmoAds::log(const std::string& line) { world().log().write(line); }

void PelmoAds::takeDownPanelOf(const void* ad) {
    // The panel is shared, so an ad that does not hold it must not close another's.
    if (panelAd_ != ad) return;
    panel_.close(false);
    panelAd_ = nullptr;
}

void PelmoAds::initialize(std::function<void()> onComplete) {
    ++counts_.initializations;
    after(initDelay, [this, fn = std::move(onComplete)] {
        // Set before the callback, so initialized() is already true there. Loads and shows do not
        // test it.
        initialized_ = true;
        if (fn) fn();
    });
}

std::shared_ptr<pelmo::InterstitialAd> PelmoAds::createInterstitial(std::string unitId) {
    ++counts_.interstitialsCreated;
    return std::make_shared<pelmo::InterstitialAd>(*this, std::move(unitId));
}

void PelmoAds::load(const std::shared_ptr<pelmo::InterstitialAd>& ad) {
    ++counts_.interstitialLoads;
    bool fill = interstitialScript.fillsLoad(interstitialLoadsAnswered_++);
    uint64_t number = ad->loadNumber_;
    // The network holds the ad while it loads, as an SDK does, whether or not the game keeps it.
    after(interstitialScript.loadDelay, [this, ad, number, fill] {
        using State = pelmo::InterstitialAd::State;
        if (ad->state_ != State::Loading || ad->loadNumber_ != number) return;
        if (fill) {
            // The state changes before the event, so a handler that calls show() at once passes
            // its Loaded check.
            ad->state_ = State::Loaded;
            ad->onAdLoaded.invoke();
        } else {
            ad->state_ = State::Failed;
            ad->onAdFailedToLoad.invoke(pelmo::AdError{3, interstitialScript.error});
        }
    });
}

void PelmoAds::show(const std::shared_ptr<pelmo::InterstitialAd>& ad) {
    using State = pelmo::InterstitialAd::State;
    ++counts_.interstitialShows;
    // No event follows a scripted failure, only the log line; Failed still lets the game call
    // loadAd() again.
    if (interstitialScript.showFails) {
        ad->state_ = State::Failed;
        log("Pelmo stand-in: the interstitial failed to show (scripted)");
        return;
    }
    ad->state_ = State::Showing;
    panelAd_ = ad.get();
    panel_.show(world(), "Pelmo", "interstitial", [this, ad] {
        if (panelAd_ == ad.get()) panelAd_ = nullptr;
        if (ad->state_ != State::Showing) return;
        ad->state_ = State::Shown;
        ad->onAdClosed.invoke();
    });
    scheduleClose(interstitialScript, panel_);
}

void PelmoAds::loadAppOpenAd(std::string unitId, pelmo::ScreenOrientation, const pelmo::AdRequest&,
                             pelmo::AppOpenLoadCallback done) {
    (void)unitId;
    ++counts_.appOpenLoads;
    bool fill = appOpenScript.fillsLoad(appOpenLoadsAnswered_++);
    after(appOpenScript.loadDelay, [this, fill, done = std::move(done)] {
        // A null callback ends here, yet the load was counted and its script entry used. Otherwise
        // the callback gets either an ad and no error, or a null ad and an error.
        if (!done) return;
        if (fill)
            done(std::make_shared<pelmo::AppOpenAd>(*this), std::nullopt);
        else
            done(nullptr, pelmo::AdError{3, appOpenScript.error});
    });
}

void PelmoAds::show(const std::shared_ptr<pelmo::AppOpenAd>& ad) {
    using State = pelmo::AppOpenAd::State;
    ++counts_.appOpenShows;
    // Set before the failure branch, so a second show() is refused while the failure is still
    // queued; that ad then ends as Shown and cannot be tried again.
    ad->state_ = State::Showing;
    if (appOpenScript.showFails) {
        after(0, [ad] {
            if (ad->state_ != State::Showing) return;
            ad->state_ = State::Shown;
            ad->onAdFailedToPresentFullScreenContent.invoke(
                pelmo::AdError{1, "the ad could not be presented (scripted)"});
        });
        return;
    }
    panelAd_ = ad.get();
    panel_.show(world(), "Pelmo", "app-open ad", [this, ad] {
        if (panelAd_ == ad.get()) panelAd_ = nullptr;
        if (ad->state_ != State::Showing) return;
        ad->state_ = State::Shown;
        ad->onAdDidDismissFullScreenContent.invoke();
    });
    after(0, [this, ad] {
        // Presented, impression and paid go out in this order, and none of them does if the ad was
        // closed or destroyed before this step ran.
        if (ad->state_ != State::Showing) return;
        ad->onAdDidPresentFullScreenContent.invoke();
        ad->onAdDidRecordImpression.invoke();
        ad->onAdPaid.invoke(paidValue);
    });
    scheduleClose(appOpenScript, panel_);
}

void PelmoAds::ensureAppStateRelay() {
    if (relay_.get()) return;
    GameObject* o = world().createObject("PelmoAppState");
    world().dontDestroyOnLoad(o);
    o->addComponent<AppStateRelay>()->network = this;
    relay_ = o;
}

void PelmoAds::addAppStateListener(std::function<void(pelmo::AppState)> fn) {
    ensureAppStateRelay();
    appState_.add(std::move(fn));
}

void PelmoAds::applicationPaused(bool paused) {
    // The listeners are read when the step runs, so one added after the pause but before delivery
    // hears it too.
    after(0, [this, paused] { appState_.invoke(paused ? pelmo::AppState::Background : pelmo::AppState::Foreground); });
}

}  // namespace engine
