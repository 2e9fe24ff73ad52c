#pragma once
// The ad hub on "AdsManager", kept across scene loads in a single instance. It initialises the
// network the stored "ads" chooses (1 Korvi, anything else or nothing Pelmo) when its object is
// created, and every other part of the game asks it to request or show an interstitial without
// knowing the network.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/services/korvi_ads.h"
#include "engine/services/pelmo_ads.h"

namespace engine {
template <class T>
class ClassInfo;
class World;
}  // namespace engine

namespace game {

class KorviAdsCalls;

class AdsManager : public engine::Component {
public:
    // The Pelmo interstitial of the last request, owned by the hub until it closes.
    std::shared_ptr<engine::pelmo::InterstitialAd> interstitial;
    bool isInterstLoaded = false;
    std::string korviAdsGameId;
    std::string _adUnitId = "Interstitial_Android";  // not used by the hub
    bool _testMode = false;
    engine::Ref<KorviAdsCalls> adsCalls;

    // The registered single instance of this world.
    static engine::Ref<AdsManager>& instance(engine::World& w);
    // The hub the rest of the game calls: the registered instance, else the AdsManager on the
    // object named "AdsManager"; nullptr when there is none (the caller skips its call).
    static AdsManager* find(engine::World& w);

    void awake() override;
    void start() override;

    void RequestInterstitial();
    void ShowInterstitial();
    void RequestInterstitialpelmo();
    void ShowInterstitialpelmo();
    void onInterstitialLoaded();
    void onInterstitialClosed();

    // Network Korvi's initialisation listener. It only writes the log, so it is bound to the
    // world rather than to a hub, and a copy destroyed before the network answers still reports.
    static void OnInitializationComplete(engine::World& w);
    static void OnInitializationFailed(engine::World& w, engine::korvi::InitializationError error,
                                       const std::string& message);

    static void describe(engine::ClassInfo<AdsManager>& c);

private:
    void closed(const std::shared_ptr<engine::pelmo::InterstitialAd>& ad);
    // Whether the stored choice is network Korvi; writes the line that names the branch.
    bool korviChosen(const std::string& call);
    KorviAdsCalls* korviCalls();
};

}  // namespace game
