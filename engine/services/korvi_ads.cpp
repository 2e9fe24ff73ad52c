/*
 * Answers initialise, load and show calls from a script instead of a network. Each call queues its
 * listener callback through after() rather than making it on the spot. A successful initialize()
 * has to come first, then one load() for each show(); loaded_ carries the ready flag from one to
 * the other, and a single panel serves every placement.
 */
#include "engine/services/korvi_ads.h"

namespace engine {

namespace korvi {

const char* errorName(InitializationError e) {
    switch (e) {
        case InitializationError::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
        case InitializationError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
        case InitializationError::AD_BLOCKER_DETECTED:
            return "AD_BLOCKER_DETECTED";
    }
    // Reached only by a value outside the enumerators.
    return "UNKNOWN";
}

const char* errorName(LoadError e) {
    switch (e) {
        case LoadError::UNKNOWN:
            return "UNKNOWN";
        case LoadError::INITIALIZE_FAILED:
            return "INITIALIZE_FAILED";
        case LoadError::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
        case LoadError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
        case LoadError::NO_FILL:
            return "NO_FILL";
        case LoadError::TIMEOUT:
            return "TIMEOUT";
    }
    return "UNKNOWN";
}

const char* errorName(ShowError e) {
    switch (e) {
        case ShowError::NOT_INITIALIZED:
            return "NOT_INITIALIZED";
        case ShowError::NOT_READY:
            return "NOT_READY";
        case ShowError::VIDEO_PLAYER_ERROR:
            return "VIDEO_PLAYER_ERROR";
        case ShowError::INVALID_ARGUMENT:
            return "INVALID_ARGUMENT";
        case ShowError::NO_CONNECTION:
            return "NO_CONNECTION";
        case ShowError::ALREADY_SHOWING:
            return "ALREADY_SHOWING";
        case ShowError::INTERNAL_ERROR:
            return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

}  // namespace korvi

void KorviAds::initialize(const std::string& gameId, bool testMode, korvi::InitializationListener listener) {
    ++counts_.initializations;
    gameId_ = gameId;
    testMode_ = testMode;
    initializing_ = true;
    after(initDelay, [this, gameId, listener = std::move(listener)] {
        initializing_ = false;
        // initFails is read when the answer is due, so a change made during the delay still
        // counts; gameId is this call's own copy. An empty identifier wins: with initFails also
        // set, the error is still INVALID_ARGUMENT.
        if (gameId.empty() || initFails) {
            auto error = gameId.empty() ? korvi::InitializationError::INVALID_ARGUMENT
                                        : korvi::InitializationError::INTERNAL_ERROR;
            std::string message = gameId.empty() ? "no game identifier was given" : "initialisation failed (scripted)";
            if (listener.onInitializationFailed) listener.onInitializationFailed(error, message);
            return;
        }
        initialized_ = true;
        if (listener.onInitializationComplete) listener.onInitializationComplete();
    });
}

void KorviAds::load(const std::string& placement, korvi::LoadListener listener) {
    ++counts_.loads;
    // A load refused here raises counts_.loads but takes no script entry: after one early load and
    // one proper one, loads is 2 while the proper one asked for fillsLoad(0).
    if (!initialized_) {
        after(0, [placement, listener = std::move(listener)] {
            if (listener.onFailedToLoad)
                listener.onFailedToLoad(placement, korvi::LoadError::INITIALIZE_FAILED,
                                        "the network is not initialised");
        });
        return;
    }
    // The outcome is fixed at call time, in call order; the error text is read when the answer
    // goes out.
    bool fill = placementScript.fillsLoad(loadsAnswered_++);
    after(placementScript.loadDelay, [this, placement, fill, listener = std::move(listener)] {
        if (fill) {
            loaded_[placement] = true;
            if (listener.onAdLoaded) listener.onAdLoaded(placement);
        } else if (listener.onFailedToLoad) {
            listener.onFailedToLoad(placement, korvi::LoadError::NO_FILL, placementScript.error);
        }
    });
}

bool KorviAds::isLoaded(const std::string& placement) const {
    // find() keeps a query from adding an entry; a placement never loaded and one already shown
    // both give false.
    auto it = loaded_.find(placement);
    return it != loaded_.end() && it->second;
}

void KorviAds::show(const std::string& placement, korvi::ShowListener listener) {
    auto fail = [&](korvi::ShowError e, std::string message) {
        after(0, [placement, e, message = std::move(message), fn = listener.onShowFailure] {
            if (fn) fn(placement, e, message);
        });
    };
    // The order of the checks picks the error: with a panel up, a placement that was never loaded
    // gets ALREADY_SHOWING, not NOT_READY.
    if (!initialized_) return fail(korvi::ShowError::NOT_INITIALIZED, "the network is not initialised");
    if (panel_.showing()) return fail(korvi::ShowError::ALREADY_SHOWING, "an ad is already showing");
    if (!isLoaded(placement)) return fail(korvi::ShowError::NOT_READY, "placement " + placement + " is not ready");
    // A scripted failure leaves the ready flag set and the show uncounted, so the placement can be
    // tried again without a new load.
    if (placementScript.showFails)
        return fail(korvi::ShowError::VIDEO_PLAYER_ERROR, "the ad could not play (scripted)");
    ++counts_.shows;
    loaded_[placement] = false;  // a load gives one show
    after(0, [placement, fn = listener.onShowStart] {
        if (fn) fn(placement);
    });
    panel_.show(world(), "Korvi", "placement " + placement, [this, placement, fn = listener.onShowComplete] {
        // After the start, which is queued.
        after(0, [placement, fn] {
            if (fn) fn(placement, korvi::ShowCompletionState::COMPLETED);
        });
    });
    scheduleClose(placementScript, panel_);
}

}  // namespace engine
