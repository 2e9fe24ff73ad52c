#pragma once
// Ad network Korvi, our stand-in with the calls the game makes: initialise with a game
// identifier and a test flag, then load and show placements, each with listener callbacks.
//
// Nothing is fetched. Initialisation and loads answer after the script's delay; a placement is
// shown once per load, as the placeholder panel. Listener callbacks reach the game at the start
// of a later frame. A listener is a set of functions: the caller decides what they hold on to.

#include <functional>
#include <map>
#include <string>

#include "engine/services/ad_stand_in.h"

namespace engine {

namespace korvi {

enum class InitializationError { INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
enum class LoadError { UNKNOWN, INITIALIZE_FAILED, INTERNAL_ERROR, INVALID_ARGUMENT, NO_FILL, TIMEOUT };
enum class ShowError {
    NOT_INITIALIZED,
    NOT_READY,
    VIDEO_PLAYER_ERROR,
    INVALID_ARGUMENT,
    NO_CONNECTION,
    ALREADY_SHOWING,
    INTERNAL_ERROR
};
enum class ShowCompletionState { SKIPPED, COMPLETED, UNKNOWN };
// The names as the network reports them ("NOT_READY"...).
const char* errorName(InitializationError e);
const char* errorName(LoadError e);
const char* errorName(ShowError e);

struct InitializationListener {
    std::function<void()> onInitializationComplete;
    std::function<void(InitializationError, const std::string& message)> onInitializationFailed;
};
struct LoadListener {
    std::function<void(const std::string& placement)> onAdLoaded;
    std::function<void(const std::string& placement, LoadError, const std::string& message)> onFailedToLoad;
};
struct ShowListener {
    std::function<void(const std::string& placement, ShowError, const std::string& message)> onShowFailure;
    std::function<void(const std::string& placement)> onShowStart;
    std::function<void(const std::string& placement)> onShowClick;
    std::function<void(const std::string& placement, ShowCompletionState)> onShowComplete;
};

}  // namespace korvi

class KorviAds : public AdStandIn {
public:
    explicit KorviAds(World& w) : AdStandIn(w) {}

    AdScript placementScript;
    float initDelay = 0.2f;
    bool initFails = false;

    void initialize(const std::string& gameId, bool testMode, korvi::InitializationListener listener);
    bool isInitialized() const { return initialized_; }
    bool testMode() const { return testMode_; }
    const std::string& gameId() const { return gameId_; }

    void load(const std::string& placement, korvi::LoadListener listener);
    void show(const std::string& placement, korvi::ShowListener listener);
    bool isLoaded(const std::string& placement) const;

    struct Counts {
        int initializations = 0;
        int loads = 0;
        int shows = 0;  // shows of a loaded placement
    };
    const Counts& counts() const { return counts_; }
    AdPlaceholder& panel() { return panel_; }

private:
    void pollPanels() override { panel_.poll(world()); }
    bool initialized_ = false;
    bool initializing_ = false;
    bool testMode_ = false;
    std::string gameId_;
    Counts counts_;
    size_t loadsAnswered_ = 0;
    std::map<std::string, bool> loaded_;  // placement -> ready to show
    AdPlaceholder panel_;
};

}  // namespace engine
