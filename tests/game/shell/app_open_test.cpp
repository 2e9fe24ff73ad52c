// App-open ads: loaded at start, shown on coming back to the foreground while Pelmo is chosen
// and the ad is younger than four hours, and replaced after it closed.

#include <gtest/gtest.h>

#include <optional>

#include "engine/services/pelmo_ads.h"
#include "engine/services/settings.h"
#include "game/shell/AppOpenAdHandler.h"
#include "support/test_world.h"

using namespace engine;
using game::AppOpenAdHandler;
using namespace std::chrono_literals;

namespace {

// One run of the application with the splash's AppOpenAdStarter, on a clock the test moves.
struct AppRun {
    testing_support::TestWorld tw;
    PelmoAds& pelmo = *tw.world->system<PelmoAds>();
    // Only the tests move this clock. Running frames does not age an ad, so a test can wait for a
    // load and still set the ad's age to the minute.
    AppOpenAdHandler::Clock::time_point now = AppOpenAdHandler::Clock::time_point{} + 1000h;

    // loadFills decides whether the load made at start brings an ad; the next entry in the script
    // is always a fill.
    explicit AppRun(std::optional<int> ads = std::nullopt, bool loadFills = true) {
        if (ads) tw.world->settings().setInt("ads", *ads);
        pelmo.appOpenScript.loadDelay = 0.5f;
        pelmo.appOpenScript.closeAfter = 1;
        pelmo.appOpenScript.fills = {loadFills, true};
        // Set before the scene loads, so the first ad is already timed by this clock. The lambda
        // holds this, so an AppRun must not be copied or moved.
        handler().clock = [this] { return now; };
        for (auto& e : tw.load(R"({"objects": [{"name": "AdOpenSplash", "components": [{"type": "AdOpenSplash"}]}]})"))
            ADD_FAILURE() << e;
        tw.step(2);
    }
    AppOpenAdHandler& handler() { return AppOpenAdHandler::obtainHandler(*tw.world); }
    // Away and back, a frame each.
    void awayAndBack() {
        tw.world->applicationPause(true);
        tw.step();
        tw.world->applicationPause(false);
        tw.step();
    }
    bool logged(const std::string& line) const { return tw.world->log().contains(line); }
    int loads() const { return pelmo.counts().appOpenLoads; }
    int shows() const { return pelmo.counts().appOpenShows; }
};

}  // namespace

TEST(AppOpen, AnAdYoungerThanFourHoursIsShownOnTheWayBack) {
    struct Case {
        std::chrono::minutes age;
        bool shown;
    };
    // The limit itself counts as too old: 239 minutes is shown, 240 is not.
    for (Case c : {Case{0min, true}, Case{239min, true}, Case{240min, false}, Case{600min, false}}) {
        SCOPED_TRACE(c.age.count());
        AppRun r;
        EXPECT_EQ(r.loads(), 1);
        r.tw.stepSeconds(0.6f);
        ASSERT_NE(r.handler().appOpenAd, nullptr);
        r.now += c.age;
        r.awayAndBack();
        EXPECT_TRUE(r.logged("App State is Background"));
        EXPECT_TRUE(r.logged("App State is Foreground"));
        // This line is written even when the ad turns out to be too old, so it speaks of the
        // network choice alone. The show counter tells whether an ad appeared.
        EXPECT_EQ(r.logged("App open ad: shown, Korvi ads are not chosen"), true);
        EXPECT_EQ(r.shows(), c.shown ? 1 : 0);
        // An ad too old is kept, not replaced.
        EXPECT_EQ(r.loads(), 1);
    }
}

TEST(AppOpen, OneAdOnScreenAtATimeThenExactlyOneNewRequest) {
    AppRun r;
    r.tw.stepSeconds(0.6f);
    r.awayAndBack();
    EXPECT_EQ(r.shows(), 1);
    // The show has been asked for but the presented event has not come, so isShowingAd cannot
    // cover this gap yet. showPending() does, and keeps the next return from showing the ad twice.
    EXPECT_TRUE(r.handler().showPending());
    r.awayAndBack();  // before and after the presented event
    r.tw.step();
    EXPECT_TRUE(r.logged("Displayed app open ad"));
    EXPECT_TRUE(r.logged("Recorded ad impression"));
    EXPECT_TRUE(r.logged("Received paid event. (currency: USD, value: 1500"));
    EXPECT_TRUE(r.handler().isShowingAd);
    r.awayAndBack();
    EXPECT_EQ(r.shows(), 1);
    EXPECT_EQ(r.loads(), 1);

    r.tw.stepSeconds(1.1f);
    EXPECT_TRUE(r.logged("Closed app open ad"));
    EXPECT_FALSE(r.handler().isShowingAd);
    // The three returns during the ad requested nothing; the close made the one new request.
    EXPECT_EQ(r.loads(), 2);
    r.tw.stepSeconds(0.6f);
    ASSERT_NE(r.handler().appOpenAd, nullptr);
    r.awayAndBack();
    EXPECT_EQ(r.shows(), 2);
}

TEST(AppOpen, WithKorviChosenTheAdLoadsButIsNeverShown) {
    AppRun r(1);
    // The load at start does not look at the choice, so an ad is ready if the choice changes
    // later.
    EXPECT_EQ(r.loads(), 1);
    r.tw.stepSeconds(0.6f);
    ASSERT_NE(r.handler().appOpenAd, nullptr);
    r.awayAndBack();
    EXPECT_TRUE(r.logged("App State is Foreground"));
    EXPECT_FALSE(r.logged("App open ad: shown, Korvi ads are not chosen"));
    EXPECT_EQ(r.shows(), 0);
    // The choice is read at each return.
    r.tw.world->settings().setInt("ads", 0);
    // The ad loaded at the start is the one shown now, with no new load or restart needed.
    r.awayAndBack();
    EXPECT_EQ(r.shows(), 1);
}

TEST(AppOpen, AFailedLoadIsNotRetriedAFailedPresentationIsReplaced) {
    AppRun failing(std::nullopt, false);
    // Two seconds is four times the load delay, enough for a retry to show up in the counter.
    failing.tw.stepSeconds(2);
    EXPECT_TRUE(failing.logged("Failed to load the ad. (reason: No fill)"));
    EXPECT_EQ(failing.handler().appOpenAd, nullptr);
    EXPECT_EQ(failing.loads(), 1);
    failing.awayAndBack();
    EXPECT_EQ(failing.shows(), 0);

    AppRun r;
    // Setting this after the start is early enough, because it matters when the ad is presented
    // and not when it loads.
    r.pelmo.appOpenScript.showFails = true;
    r.tw.stepSeconds(0.6f);
    r.awayAndBack();
    r.tw.step();
    EXPECT_TRUE(r.logged("Failed to present the ad (reason: the ad could not be presented (scripted))"));
    EXPECT_EQ(r.handler().appOpenAd, nullptr);
    EXPECT_EQ(r.loads(), 2);
    // A failed presentation must also end the pending state, since no closed event will follow to
    // do it.
    EXPECT_FALSE(r.handler().showPending());
}

TEST(AppOpen, TheHandlerOutlivesTheSceneThatStartedIt) {
    AppRun r;
    r.tw.stepSeconds(0.6f);
    // The handler is reached through the world and not through the splash object, so the return
    // must still be heard after that object is gone.
    r.tw.world->destroy(r.tw.find("AdOpenSplash"));
    r.tw.step();
    ASSERT_EQ(r.tw.find("AdOpenSplash"), nullptr);
    r.awayAndBack();
    EXPECT_EQ(r.shows(), 1);
}

TEST(AppOpen, TwoStartsListenTwiceYetOneReturnShowsOneAd) {
    AppRun r;
    for (auto& e : r.tw.load(R"({"objects": [{"name": "AdOpenSplash2", "components": [{"type": "AdOpenSplash"}]}]})"))
        ADD_FAILURE() << e;
    r.tw.step();
    EXPECT_EQ(r.loads(), 2);  // every start asks for an ad
    r.tw.stepSeconds(0.6f);
    // The first listener's show is still pending when the second one hears the return, so the
    // second must do nothing.
    r.awayAndBack();  // both listeners hear the return in the same frame
    r.tw.step();
    EXPECT_EQ(r.shows(), 1);
    int displayed = 0;
    // Counted line by line, because logged() would be just as true for two displays as for one.
    for (auto& line : r.tw.world->log().recent()) displayed += line == "Displayed app open ad";
    EXPECT_EQ(displayed, 1);
    r.tw.stepSeconds(1.1f);
    // Two loads from the two starts plus one after the close. A close handled once per listener
    // would give four.
    EXPECT_EQ(r.loads(), 3);  // one new request after the close
}
