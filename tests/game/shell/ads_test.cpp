// The ad hub, the Korvi wrapper and the network-choice download, on the scripted networks; the
// download against a loopback server.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/services/http.h"
#include "engine/services/korvi_ads.h"
#include "engine/services/pelmo_ads.h"
#include "engine/services/settings.h"
#include "game/shell/AdNetworkChoice.h"
#include "game/shell/AdsManager.h"
#include "support/loopback_server.h"
#include "support/test_world.h"

using namespace engine;
using game::AdsManager;
using testing_support::LoopbackServer;

namespace {

// The id and the test flag given here are what the Korvi cases below read back through gameId()
// and testMode(), so the scene and those expectations must change together.
const char* kAdLayer = R"({"objects": [
  {"name": "AdsManager", "components": [{"type": "AdsManager", "korviAdsGameId": "fivedays-test", "_testMode": true}]},
  {"name": "KorviAdsCalls", "components": [{"type": "KorviAdsCalls"}]}]})";

// A running ad layer for one test: the stored choice and the scripted delays go in first, then the
// scene loads and one frame runs. The references below point into tw, so tw has to stay the first
// member.
struct Layer {
    testing_support::TestWorld tw;
    PelmoAds& pelmo = *tw.world->system<PelmoAds>();
    KorviAds& korvi = *tw.world->system<KorviAds>();

    explicit Layer(std::optional<int> ads, const std::string& scene = kAdLayer) {
        // An absent key is a case of its own, separate from a stored 0. The value must be stored
        // before the scene loads, because the hub picks the network to initialise during the load.
        if (ads) tw.world->settings().setInt("ads", *ads);
        // Both networks answer a load after 0.5 s and close a shown ad after 1 s. The tests step
        // 0.6 s to get past the first and 1.1 s to get past the second.
        pelmo.interstitialScript.loadDelay = 0.5f;
        pelmo.interstitialScript.closeAfter = 1;
        korvi.placementScript.loadDelay = 0.5f;
        korvi.placementScript.closeAfter = 1;
        tw.world->system<HttpClient>()->options.totalTimeout = 0.3f;  // the loopback's slow reply takes 0.6 s
        for (auto& e : tw.load(scene)) ADD_FAILURE() << e;
        tw.step();
    }
    // Looked up afresh on each call, as the game's own callers do, so a test sees which hub they
    // would reach when a scene brings a second one.
    AdsManager* hub() const { return AdsManager::find(*tw.world); }
    bool logged(const std::string& line) const { return tw.world->log().contains(line); }
    void seconds(float s) { tw.stepSeconds(s); }
};

}  // namespace

TEST(AdHub, AnInterstitialOfPelmoIsShownOnlyOnceLoadedAndGoesWhenClosed) {
    Layer l(std::nullopt);
    EXPECT_TRUE(l.logged("Here i chose wich interstitial"));
    EXPECT_TRUE(l.logged("AdsManager : i initialised Pelmo"));
    EXPECT_EQ(l.pelmo.counts().initializations, 1);
    AdsManager* hub = l.hub();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->gameObject().keptAcrossLoads());

    hub->RequestInterstitial();
    EXPECT_TRUE(l.logged("requesting pelmo ... "));
    EXPECT_EQ(l.pelmo.counts().interstitialsCreated, 1);
    EXPECT_EQ(l.pelmo.counts().interstitialLoads, 1);
    EXPECT_EQ(l.korvi.counts().loads, 0);
    // The hub writes its "Showing Pelmo ads" line even though nothing is shown yet, so the show
    // counter is the proof here and the log line is not.
    hub->ShowInterstitial();  // before the loaded event
    EXPECT_EQ(l.pelmo.counts().interstitialShows, 0);
    EXPECT_TRUE(l.logged("Showing Pelmo ads ... "));

    l.seconds(0.6f);
    EXPECT_TRUE(hub->isInterstLoaded);
    EXPECT_TRUE(l.logged("AdsManager interstitial Loaded "));
    hub->ShowInterstitial();
    EXPECT_EQ(l.pelmo.counts().interstitialShows, 1);
    // The AdPlaceholder object stands in the world while an ad is on screen. Finding it, or not,
    // is how these tests tell whether the player would see one.
    EXPECT_NE(l.tw.path("AdPlaceholder"), nullptr);

    l.seconds(1.1f);
    EXPECT_TRUE(l.logged("AdsManager interstitial CLosed"));
    EXPECT_FALSE(hub->isInterstLoaded);
    EXPECT_EQ(hub->interstitial, nullptr);
    EXPECT_EQ(l.tw.path("AdPlaceholder"), nullptr);
    // The close cleared both the flag and the interstitial, so this call has nothing to show and
    // the counter stays at 1. Another ad needs another request.
    hub->ShowInterstitial();
    EXPECT_EQ(l.pelmo.counts().interstitialShows, 1);
}

// Walks each stored choice through initialise, request, load and show, and checks that the other
// network's counters stay at 0 throughout.
TEST(AdHub, TheStoredChoiceSendsEachCallToItsNetwork) {
    struct Case {
        std::optional<int> ads;
        const char* requestLine;
        bool korvi;
    };
    // Just the value 1 selects Korvi. The 7 shows that the test is for equality with 1: an unknown
    // number goes to Pelmo exactly as 0 does.
    const Case cases[] = {{std::nullopt, "RequestInterstitial : no ads key, Pelmo", false},
                          {0, "RequestInterstitial : ads is not 1, Pelmo", false},
                          {7, "RequestInterstitial : ads is not 1, Pelmo", false},
                          {1, "RequestInterstitial : ads is 1, Korvi", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads ? std::to_string(*c.ads) : "absent");
        Layer l(c.ads);
        EXPECT_EQ(l.logged("AdsManager : i initialised Korvi Ads"), c.korvi);
        EXPECT_EQ(l.logged("AdsManager : i initialised Pelmo"), !c.korvi);
        // Korvi reports the end of its initialisation some frames after it was asked, so the
        // request further down waits for that. Loading earlier would test a different case.
        l.seconds(0.3f);
        EXPECT_EQ(l.logged("Korvi Ads initialization complete."), c.korvi);
        EXPECT_EQ(l.korvi.testMode(), c.korvi);
        EXPECT_EQ(l.korvi.gameId(), c.korvi ? "fivedays-test" : "");

        l.hub()->RequestInterstitial();
        EXPECT_TRUE(l.logged(c.requestLine));
        l.seconds(0.6f);
        l.hub()->ShowInterstitial();
        EXPECT_EQ(l.pelmo.counts().interstitialLoads, c.korvi ? 0 : 1);
        EXPECT_EQ(l.pelmo.counts().interstitialShows, c.korvi ? 0 : 1);
        EXPECT_EQ(l.korvi.counts().loads, c.korvi ? 1 : 0);
        EXPECT_EQ(l.korvi.counts().shows, c.korvi ? 1 : 0);
        EXPECT_EQ(l.logged("Loading Ad: Interstitial_Android"), c.korvi);
        EXPECT_EQ(l.logged("Korvi ads loaded "), c.korvi);
        EXPECT_EQ(l.logged("Showing Ad: Interstitial_Android"), c.korvi);
        // The placeholder appears for either network, so it proves that an ad is up but not whose.
        // The counters above settle that.
        EXPECT_NE(l.tw.path("AdPlaceholder"), nullptr);
    }
}

// The choice is read at each request, but a network is initialised when a hub starts. A choice
// that changes in between leads to a network that is not ready, and both the load and the show
// must fail without leaving a placeholder.
TEST(AdHub, KorviChosenWhileItWasNotInitialisedFailsToLoadAndShowsNothing) {
    // The first run: Pelmo was initialised, then the server chose Korvi.
    Layer l(std::nullopt);
    l.tw.world->settings().setInt("ads", 1);
    l.hub()->RequestInterstitial();
    // A tenth of a second is well short of the scripted 0.5 s load delay: the refusal does not
    // wait for it.
    l.seconds(0.1f);
    EXPECT_TRUE(l.logged("Korvi ads failed to load "));
    l.hub()->ShowInterstitial();
    l.seconds(0.1f);
    EXPECT_TRUE(
        l.logged("Error showing Ad Unit Interstitial_Android: NOT_INITIALIZED - the network is not initialised"));
    EXPECT_EQ(l.tw.path("AdPlaceholder"), nullptr);
}

// The first request would answer at 0.5 s but is replaced at 0.2 s, which puts the second answer
// at 0.7 s. The checks fall at 0.55 s, where a late answer from the first would wrongly set the
// flag, and at 0.85 s, where the second has loaded.
TEST(AdHub, AReplacedInterstitialIsDestroyedAndCannotReportItselfLoaded) {
    Layer l(std::nullopt);
    AdsManager* hub = l.hub();
    hub->RequestInterstitial();
    // Kept by the test so that it can still be asked about after the hub has moved on to its
    // replacement.
    auto first = hub->interstitial;
    l.seconds(0.2f);
    hub->RequestInterstitial();  // before the first one answered
    EXPECT_TRUE(first->destroyed());
    EXPECT_NE(hub->interstitial, first);
    l.seconds(0.35f);  // the first one's answer would have come now
    EXPECT_FALSE(hub->isInterstLoaded);
    l.seconds(0.3f);
    EXPECT_TRUE(hub->isInterstLoaded);
    hub->ShowInterstitial();
    EXPECT_EQ(l.pelmo.counts().interstitialShows, 1);

    // A request while an ad is on screen leaves it there; its close takes only itself away.
    auto shown = hub->interstitial;
    hub->RequestInterstitial();
    // Unlike the waiting ad replaced above, one that is on screen survives a new request until it
    // closes by itself.
    EXPECT_FALSE(shown->destroyed());
    EXPECT_NE(l.tw.path("AdPlaceholder"), nullptr);
    l.seconds(0.6f);
    EXPECT_TRUE(hub->isInterstLoaded);  // the new one
    // Now 1.2 s after the show, so the old ad has closed at 1 s while the new one was already
    // loaded at 0.5 s. That close must not clear the flag or the interstitial, which belong to the
    // new ad by then.
    l.seconds(0.6f);
    EXPECT_TRUE(shown->destroyed());
    EXPECT_TRUE(hub->isInterstLoaded);
    EXPECT_NE(hub->interstitial, nullptr);
}

TEST(AdHub, ACopyThatASceneBringsInitialisesTheChosenNetworkAndGoes) {
    Layer l(std::nullopt);
    AdsManager* first = l.hub();
    l.tw.world->settings().setInt("ads", 1);
    // The first hub wrote the same "Here i chose" line at its own start. Without clearing, the
    // check below would pass on that old line.
    l.tw.world->log().clearRecent();
    // As a later scene load does: the copy is created in the middle of the world.
    for (auto& e : l.tw.load(R"({"objects": [
        {"name": "AdsManager", "components": [{"type": "AdsManager", "korviAdsGameId": "copy-id"}]},
        {"name": "KorviAdsCalls", "components": [{"type": "KorviAdsCalls"}]}]})"))
        ADD_FAILURE() << e;
    // Checked before any frame runs: the copy initialises its network during the load itself, not
    // in a later update.
    EXPECT_EQ(l.korvi.counts().initializations, 1);
    EXPECT_TRUE(l.logged("Here i chose wich interstitial"));
    EXPECT_TRUE(l.logged("AdsManager : i initialised Korvi Ads"));
    EXPECT_EQ(l.hub(), first);  // callers reach the hub that stays, also in this frame
    l.tw.step();
    std::vector<GameObject*> hubs;
    for (GameObject* r : l.tw.world->roots())
        if (r->name() == "AdsManager" || r->name() == "KorviAdsCalls") hubs.push_back(r);
    // One AdsManager and one KorviAdsCalls remain. Had the copies stayed, there would be four.
    EXPECT_EQ(hubs.size(), 2u);
    EXPECT_EQ(l.hub(), first);
    // The copy is gone, and its network still reports: the listener holds the world, not it.
    l.seconds(0.3f);
    EXPECT_TRUE(l.logged("Korvi Ads initialization complete."));
    // The surviving hub started with Pelmo, yet it can now show a Korvi ad, because the copy
    // initialised Korvi before it went and the request reads the stored 1.
    first->RequestInterstitial();
    l.seconds(0.6f);
    first->ShowInterstitial();
    EXPECT_EQ(l.korvi.counts().shows, 1);
}

// ---------------------------------------------------------------- the network-choice download

TEST(NetworkChoice, TheWholeReplyIsReadAsOneDecimalNumber) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int before the minus is applied.
    const Case cases[] = {{"1", 1},
                          {" 1 ", 1},
                          {"\t-5\r\n", -5},
                          {"+7", 7},
                          {"0", 0},
                          {"2147483647", 2147483647},
                          {"-2147483648", -2147483647 - 1},
                          {"2147483648", std::nullopt},
                          {"99999999999", std::nullopt},
                          {"", std::nullopt},
                          {"  ", std::nullopt},
                          {"abc", std::nullopt},
                          {"1a", std::nullopt},
                          {"1 2", std::nullopt},
                          {"1.0", std::nullopt},
                          {"+-5", std::nullopt},
                          {"-", std::nullopt},
                          {"0x10", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(game::parseWholeInt(c.text), c.value) << "\"" << c.text << "\"";
}

namespace {

// The ad layer with a ServerAdsFetch object added that downloads from the given address. The layer
// sits behind a pointer because the scene has to be put together before a Layer can be built from
// it.
struct Download {
    std::unique_ptr<Layer> layer;
    // Belongs to the world inside layer, so it is valid only as long as the layer is.
    game::AdNetworkChoice* fetch = nullptr;

    Download(const std::string& url, std::optional<int> stored) {
        nlohmann::json scene = nlohmann::json::parse(kAdLayer);
        scene["objects"].push_back(
            {{"name", "ServerAdsFetch"}, {"components", {{{"type", "ServerAdsFetch"}, {"WichNetwork", url}}}}});
        // The request is already on its way when this returns, since the Layer's constructor loads
        // the scene and runs a frame. finish() relies on that: with nothing pending its loop would
        // end at once.
        layer = std::make_unique<Layer>(stored, scene.dump());
        fetch = layer->tw.find("ServerAdsFetch")->getComponent<game::AdNetworkChoice>();
    }
    // Frames run until the reply is in and the routine has gone on.
    void finish() {
        auto* http = layer->tw.world->system<HttpClient>();
        // A limit in real time, so a reply that does not come ends in failed expectations instead
        // of a hung test.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (http->pending() > 0 && std::chrono::steady_clock::now() < until) {
            layer->tw.step();
            // The reply arrives in real time while step() advances game time only, so the loop has
            // to let the real clock move too.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        layer->tw.step(3);
    }
};

}  // namespace

TEST(NetworkChoice, EachServerReplyGivesItsNetworkOrLeavesTheStoredChoice) {
    LoopbackServer server(600);
    struct Case {
        std::string url;
        std::optional<int> stores;  // nothing: the stored choice stays as it was
        const char* line;           // the line the download ends with
    };
    // Replies that are no valid int end with just the start line, with nothing stored, while
    // failed transfers end with the "No Wifi" line. A reply of -5 is stored although it names no
    // network, and the next request then goes to Pelmo.
    const Case cases[] = {
        {server.url("/number"), 1, "URL of Link Server  1  ==> Korvi Ads"},
        {server.url("/one"), 1, "URL of Link Server 1 ==> Korvi Ads"},
        {server.url("/zero"), 0, "URL of Link Server 0 ==> Pelmo"},
        {server.url("/minus"), -5, "AdsIndex =  -5 stored, the ad network choice changed"},
        {server.url("/empty"), std::nullopt, "no ad Networ is specified in the server "},
        {server.url("/text"), std::nullopt, "Start Loading side"},
        {server.url("/big-number"), std::nullopt, "Start Loading side"},
        {server.url("/huge"), std::nullopt, "No Wifi for Promo"},
        {server.url("/huge-chunked"), std::nullopt, "No Wifi for Promo"},
        {server.url("/slow"), std::nullopt, "No Wifi for Promo"},
        {server.url("/missing"), std::nullopt, "No Wifi for Promo"},
        {LoopbackServer::refusedUrl(), std::nullopt, "No Wifi for Promo"},
        {"", std::nullopt, "No Wifi for Promo"},
    };
    for (const Case& c : cases) {
        // No reply in the table stores a 5, so a 5 found afterwards is the old choice left alone.
        // The run with nothing stored shows that a failed download does not create the key either.
        for (std::optional<int> before : {std::optional<int>(), std::optional<int>(5)}) {
            SCOPED_TRACE(c.url + (before ? " over a stored 5" : " over nothing stored"));
            Download d(c.url, before);
            d.finish();
            Layer& l = *d.layer;
            EXPECT_TRUE(l.logged("Start Loading side"));
            EXPECT_TRUE(l.logged(c.line));
            auto& s = l.tw.world->settings();
            std::optional<int> now = s.hasKey("ads") ? std::optional<int>(s.getInt("ads")) : std::nullopt;
            EXPECT_EQ(now, c.stores ? c.stores : before);
            if (c.stores) {
                EXPECT_EQ(d.fetch->AdsIndex, *c.stores);
            }
            // Checked in both directions, so a rejected text such as "/text" must not be reported
            // as a missing connection.
            EXPECT_EQ(l.logged("No Wifi for Promo"), std::string(c.line) == "No Wifi for Promo");
            // The network the next interstitial goes to.
            l.hub()->RequestInterstitial();
            bool korvi = now && *now == 1;
            EXPECT_EQ(l.pelmo.counts().interstitialLoads, korvi ? 0 : 1);
            // Korvi was not initialised at the start of these runs, so this load fails. The
            // counter counts attempts, which is enough to show where the request went.
            EXPECT_EQ(l.korvi.counts().loads, korvi ? 1 : 0);
        }
    }
}

TEST(NetworkChoice, TheGameRunsOnWhileTheServerIsSlowAndACopyDownloadsNothing) {
    LoopbackServer server;
    Download d(server.url("/held"), std::nullopt);
    Layer& l = *d.layer;
    ASSERT_TRUE(server.waitUntilHeld(std::chrono::seconds(5)));
    double before = l.tw.world->time().time;
    // At the default step of 1/60 s, 180 frames make the 3 seconds expected below.
    l.tw.step(180);
    EXPECT_FALSE(server.released());
    EXPECT_NEAR(l.tw.world->time().time - before, 3.0, 1e-6);  // three seconds of game, not waiting
    EXPECT_FALSE(l.tw.world->settings().hasKey("ads"));

    l.tw.world->log().clearRecent();
    for (auto& e : l.tw.load(R"({"objects": [{"name": "ServerAdsFetch",
        "components": [{"type": "ServerAdsFetch", "WichNetwork": ")" +
                             server.url("/zero") + R"("}]}]})"))
        ADD_FAILURE() << e;
    l.tw.step(2);
    EXPECT_FALSE(l.logged("Start Loading side"));
    // The one pending request is the held one; the copy has added none.
    EXPECT_EQ(l.tw.world->system<HttpClient>()->pending(), 1u);

    server.release();
    d.finish();
    // The held reply gives 1 and the copy's address would have given 0, so a 1 here also shows
    // that the copy's download did not run.
    EXPECT_EQ(l.tw.world->settings().getInt("ads"), 1);
    EXPECT_TRUE(l.logged("URL of Link Server 1 ==> Korvi Ads"));
}
