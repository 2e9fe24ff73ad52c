// The two ad network stand-ins: scripted answers in later frames, the placeholder panel and
// how it closes, and what each network refuses.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/services/korvi_ads.h"
#include "engine/services/pelmo_ads.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Drives both ad networks inside a TestWorld, where scripted delays are passed by stepping frames.
// Each test sets the script fields, asks for an ad, advances with seconds() or tw.step(), then
// compares callbacks, counters and panel(), which gives null while no placeholder is up. The
// fixture is built anew for each test, so script changes do not carry over. tw has to stay
// declared before pelmo and korvi, because both references are taken from its world during
// construction.
struct Ads : ::testing::Test {
    testing_support::TestWorld tw;
    PelmoAds& pelmo = *tw.world->system<PelmoAds>();
    KorviAds& korvi = *tw.world->system<KorviAds>();
    void seconds(float s) { tw.stepSeconds(s); }
    GameObject* panel() const { return tw.world->findPath("AdPlaceholder/Panel"); }
};

}  // namespace

TEST_F(Ads, APelmoInterstitialLoadsAfterTheScriptsDelayShowsAPanelAndCloses) {
    pelmo.interstitialScript.loadDelay = 1;
    pelmo.interstitialScript.closeAfter = 2;
    auto ad = pelmo.createInterstitial("unit");
    int loaded = 0, closed = 0;
    ad->onAdLoaded.add([&] { ++loaded; });
    ad->onAdClosed.add([&] { ++closed; });
    ad->loadAd({});
    ad->show();  // not loaded yet: nothing
    EXPECT_EQ(pelmo.counts().interstitialShows, 0);
    EXPECT_EQ(panel(), nullptr);
    // The checks stand on either side of loadDelay = 1: after 0.9 s nothing has loaded, after 0.9
    // + 0.2 = 1.1 s it has. The 0.1 s margin keeps frame rounding from deciding the result.
    seconds(0.9f);
    EXPECT_EQ(loaded, 0);
    seconds(0.2f);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(ad->isLoaded());

    ad->show();
    // The panel is there as soon as show() returns, with no frame in between. The check is an
    // ASSERT because the lookups below dereference what findPath gives without testing it.
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(pelmo.counts().interstitialShows, 1);
    auto* canvas = tw.world->findPath("AdPlaceholder")->getComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->sortOrder, 1000);  // over the game's canvases
    auto* title = tw.world->findPath("AdPlaceholder/Panel/Band/Title")->getComponent<Text>();
    EXPECT_EQ(title->text(), "ADVERTISEMENT PLACEHOLDER");
    EXPECT_TRUE(tw.world->findPath("AdPlaceholder")->keptAcrossLoads());
    // closeAfter counts from show(), not from the load: still open at 1.9 s, closed and removed at
    // 2.1 s.
    seconds(1.9f);
    EXPECT_EQ(closed, 0);
    seconds(0.2f);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(panel(), nullptr);
    ad->show();  // shown once: nothing more
    EXPECT_EQ(pelmo.counts().interstitialShows, 1);
}

TEST_F(Ads, TheScriptDecidesEachLoadInTurnAndALoadNeverAnswersInsideTheCall) {
    // Each load takes the next entry, even though every pass creates a new ad object. The fourth
    // load finds the list used up and is filled, which is why three entries give four outcomes
    // ending in "loaded".
    pelmo.interstitialScript.fills = {true, false, true};
    pelmo.interstitialScript.loadDelay = 0;
    pelmo.interstitialScript.error = "No fill (scripted)";
    std::vector<std::string> outcomes;
    for (int i = 0; i < 4; ++i) {
        auto ad = pelmo.createInterstitial("unit");
        ad->onAdLoaded.add([&] { outcomes.push_back("loaded"); });
        ad->onAdFailedToLoad.add([&](pelmo::AdError e) { outcomes.push_back(e.message); });
        ad->loadAd({});
        // Before the step only the i earlier loads have answered. With a delay of 0 the answer
        // still waits for the next frame; a listener called inside loadAd would make the size i +
        // 1 here.
        EXPECT_EQ(outcomes.size(), static_cast<size_t>(i));
        tw.step();
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"loaded", "No fill (scripted)", "loaded", "loaded"}));
}

TEST_F(Ads, APanelClosesOnAClickOrTheBackKeyAndOnTheDesktopWaitsForThem) {
    pelmo.setInteractive(true);
    pelmo.interstitialScript.loadDelay = 0;
    pelmo.interstitialScript.closeAfter = 1;  // ignored: the player closes it
    // A new ad is needed in each pass, since one ad shows only once. The second pass also proves
    // that a panel closed by the player leaves the network able to show another.
    for (const char* how : {"click", "back"}) {
        auto ad = pelmo.createInterstitial("unit");
        int closed = 0;
        ad->onAdClosed.add([&] { ++closed; });
        ad->loadAd({});
        tw.step();
        ad->show();
        // Five times closeAfter, so a timer that still ran in interactive mode would have closed
        // the panel by now.
        seconds(5);
        EXPECT_EQ(closed, 0) << how;
        ASSERT_NE(panel(), nullptr) << how;
        // how is a char pointer; wrapping it in a string compares the text and not the address.
        if (std::string(how) == "click")
            tw.world->input().clickObject("AdPlaceholder/Panel");
        else
            tw.world->input().pressBack();
        tw.step();  // the click lands in this frame's UI phase, the back key is read at its start
        tw.step();
        EXPECT_EQ(closed, 1) << how;
        EXPECT_EQ(panel(), nullptr) << how;
    }
}

TEST_F(Ads, APelmoAppOpenAdReportsPresentedImpressionPaidThenDismissed) {
    pelmo.appOpenScript.loadDelay = 0.5f;
    pelmo.appOpenScript.closeAfter = 1;
    std::shared_ptr<pelmo::AppOpenAd> ad;
    // The callback brings either an ad or an error. The ad is moved into the outer pointer so that
    // it outlives the callback and can be shown later.
    pelmo.loadAppOpenAd("unit", pelmo::ScreenOrientation::LandscapeLeft, {},
                        [&](std::shared_ptr<pelmo::AppOpenAd> a, std::optional<pelmo::AdError> e) {
                            EXPECT_FALSE(e.has_value());
                            ad = std::move(a);
                        });
    seconds(0.6f);
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    ad->onAdDidPresentFullScreenContent.add([&] { events.push_back("presented"); });
    ad->onAdDidRecordImpression.add([&] { events.push_back("impression"); });
    ad->onAdPaid.add(
        [&](pelmo::AdValue v) { events.push_back("paid " + v.currencyCode + " " + std::to_string(v.value)); });
    ad->onAdDidDismissFullScreenContent.add([&] { events.push_back("dismissed"); });
    ad->show();
    // As with loads, nothing is reported inside the call: the events come with the frames that
    // follow.
    EXPECT_TRUE(events.empty());
    // Runs past closeAfter = 1, so the dismissal is in the list too. One comparison then covers
    // the order of all four events as well as the currency and amount of the paid one.
    seconds(1.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"presented", "impression", "paid USD 1500", "dismissed"}));

    // The new list decides the very next load, although this network has already answered an
    // app-open load: entries are not counted from the first load of the test. loadDelay is still
    // 0.5, so 0.6 s is again enough.
    pelmo.appOpenScript.fills = {false};
    pelmo.appOpenScript.error = "no app-open ad";
    std::optional<pelmo::AdError> failed;
    pelmo.loadAppOpenAd("unit", pelmo::ScreenOrientation::LandscapeLeft, {},
                        [&](std::shared_ptr<pelmo::AppOpenAd> a, std::optional<pelmo::AdError> e) {
                            EXPECT_FALSE(a);
                            failed = e;
                        });
    seconds(0.6f);
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(failed->message, "no app-open ad");
}

TEST_F(Ads, TheApplicationStateReachesListenersInTheNextFrame) {
    std::vector<pelmo::AppState> states;
    pelmo.addAppStateListener([&](pelmo::AppState s) { states.push_back(s); });
    tw.step();  // the notifier hears the application from its first frame on
    tw.world->applicationPause(true);
    // Pausing only notes the change; the listener hears Background in the step after it. Each
    // change gets its own step here, so both states are seen, in order.
    EXPECT_TRUE(states.empty());
    tw.step();
    tw.world->applicationPause(false);
    tw.step();
    EXPECT_EQ(states, (std::vector<pelmo::AppState>{pelmo::AppState::Background, pelmo::AppState::Foreground}));
}

TEST_F(Ads, KorviLoadsAndShowsOnlyOnceInitialisedAndLoaded) {
    korvi.initDelay = 0.1f;
    korvi.placementScript.loadDelay = 0.5f;
    korvi.placementScript.closeAfter = 1;
    std::vector<std::string> events;
    korvi::LoadListener load{[&](const std::string& p) { events.push_back("loaded " + p); },
                             [&](const std::string& p, korvi::LoadError e, const std::string&) {
                                 events.push_back("load failed " + p + " " + korvi::errorName(e));
                             }};
    // The listener is filled by position: failure, start, one that is ignored, completion. The
    // third records nothing, so a call to it cannot disturb the expected lists.
    korvi::ShowListener show{
        [&](const std::string& p, korvi::ShowError e, const std::string&) {
            events.push_back("show failed " + p + " " + korvi::errorName(e));
        },
        [&](const std::string& p) { events.push_back("start " + p); }, [&](const std::string&) {},
        [&](const std::string& p, korvi::ShowCompletionState) { events.push_back("complete " + p); }};
    // Before initialisation both calls are answered through their failure callbacks, and with
    // different errors: INITIALIZE_FAILED for the load, NOT_INITIALIZED for the show.
    korvi.load("Interstitial_Android", load);
    korvi.show("Interstitial_Android", show);
    tw.step();
    EXPECT_EQ(events, (std::vector<std::string>{"load failed Interstitial_Android INITIALIZE_FAILED",
                                                "show failed Interstitial_Android NOT_INITIALIZED"}));
    events.clear();

    bool complete = false;
    korvi.initialize("game-id", true, {[&] { complete = true; }, nullptr});
    seconds(0.2f);
    EXPECT_TRUE(complete);
    EXPECT_TRUE(korvi.testMode());
    // This refusal is listed before "loaded" because it does not wait for the load requested next,
    // which takes 0.5 s.
    korvi.show("Interstitial_Android", show);  // not loaded
    korvi.load("Interstitial_Android", load);
    seconds(0.6f);
    korvi.show("Interstitial_Android", show);
    ASSERT_NE(panel(), nullptr);
    // Lets the ad complete (closeAfter = 1) before the last show, so its NOT_READY comes from the
    // load being used up and not from a panel still open.
    seconds(1.1f);
    korvi.show("Interstitial_Android", show);  // one show per load
    tw.step();
    EXPECT_EQ(events,
              (std::vector<std::string>{"show failed Interstitial_Android NOT_READY", "loaded Interstitial_Android",
                                        "start Interstitial_Android", "complete Interstitial_Android",
                                        "show failed Interstitial_Android NOT_READY"}));
}

TEST_F(Ads, KorviWithoutAGameIdentifierOrScriptedToFailDoesNotInitialise) {
    for (bool scripted : {false, true}) {
        // Each pass has a single cause of failure: first an empty identifier with initFails off,
        // then a good identifier with initFails on. The success callback writes "complete", so an
        // unexpected success shows up as a wrong text.
        korvi.initFails = scripted;
        std::string failure;
        korvi.initialize(scripted ? "game-id" : "", false,
                         {[&] { failure = "complete"; },
                          [&](korvi::InitializationError e, const std::string&) { failure = korvi::errorName(e); }});
        seconds(0.3f);
        EXPECT_EQ(failure, scripted ? "INTERNAL_ERROR" : "INVALID_ARGUMENT");
        EXPECT_FALSE(korvi.isInitialized());
    }
}

TEST_F(Ads, ScriptsComeFromTheServicesSectionAndBadValuesAreNamed) {
    // A bad value costs only itself: korvi.initFails is applied although two keys under
    // korvi.placement are reported. The second argument becomes the prefix of each error, followed
    // by the dotted path of the key.
    auto errors = configureServices(*tw.world, nlohmann::json::parse(R"({
        "pelmo": {"interstitialUnitId": "unit-1", "interstitial": {"fills": [false, true], "loadDelay": 2, "closeAfter": -1}},
        "korvi": {"initFails": true, "placement": {"loadDelay": "soon", "colour": 3}},
        "pages": {"maker": "https://fivedays.example/"},
        "http": {"totalTimeout": -4}})"),
                                    "project.json: services");
    EXPECT_EQ(pelmo.interstitialScript.fills, (std::vector<bool>{false, true}));
    EXPECT_FLOAT_EQ(pelmo.interstitialScript.loadDelay, 2);
    // A negative closeAfter is accepted and stored as it is, while the negative http.totalTimeout
    // is reported.
    EXPECT_FLOAT_EQ(pelmo.interstitialScript.closeAfter, -1);
    EXPECT_TRUE(korvi.initFails);
    EXPECT_FLOAT_EQ(korvi.placementScript.loadDelay, 1);  // kept
    auto* s = tw.world->system<Services>();
    EXPECT_EQ(s->config.pelmoInterstitialUnitId, "unit-1");
    EXPECT_EQ(s->config.page("maker"), "https://fivedays.example/");
    EXPECT_EQ(s->config.page("nothing"), "");
    // The errors follow the sorted key order of nlohmann::json objects, not the order of the text:
    // http comes before korvi, and colour before loadDelay.
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "project.json: services.http.totalTimeout: expected a number of seconds",
                          "project.json: services.korvi.placement.colour: unknown key",
                          "project.json: services.korvi.placement.loadDelay: expected a number of seconds"}));
}
