// The consent dialog, the privacy button, the web links and the host calls of the menu.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"
#include "game/media_fixture.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Both consent components sit on one object and share the same dialog and button panels, so a test
// can drive either by class name. The dialog starts switched off here, which leaves the buttons
// showing after the first frame. SoundHolder stands at (1, 2, 3), away from the origin, so a sound
// played there can be told from one played at a default position.
const char* kMenu = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "GDPRmenu", "active": false},
    {"name": "MenuButtons"},
    {"name": "Consent", "components": [
       {"type": "CheckingGDPR", "GDPRmenu": "Canvas/GDPRmenu", "menuButtons": "Canvas/MenuButtons"},
       {"type": "CheckingGDPRoption", "GDPRmenu": "Canvas/GDPRmenu", "menuButtons": "Canvas/MenuButtons"}]},
    {"name": "Privacy", "components": [{"type": "Button"},
       {"type": "clickPrivacyOption", "GDPRmenu": "Canvas/GDPRmenu", "menuButtons": "Canvas/MenuButtons", "btn1": "Canvas/Privacy"}]},
    {"name": "MoreInfo", "components": [{"type": "Button"}, {"type": "clickMoreInfo", "btn1": "Canvas/MoreInfo"}]},
    {"name": "MoreInfo2", "components": [{"type": "Button"}, {"type": "clickMoreInfo2", "btn1": "Canvas/MoreInfo2"}]},
    {"name": "Links", "components": [{"type": "Policy"}, {"type": "MoreGames"}]},
    {"name": "Quit", "components": [{"type": "Button"}, {"type": "clickQuitButton", "ljudHolder": "SoundHolder", "btn1": "Canvas/Quit"}]},
    {"name": "MoreGamesButton", "components": [{"type": "Button"},
       {"type": "ClickMoregamesButton", "ljudHolder": "SoundHolder", "btn1": "Canvas/MoreGamesButton"}]}]},
  {"name": "SoundHolder", "position": [1, 2, 3], "components": [{"type": "ButtonClicks", "buttonclick": "click", "bearTrap": "snap"}]}]})";

// Members are built in the order they are declared, and services is taken out of tw.world, so tw
// has to stay above it.
struct Menu : ::testing::Test {
    testing_support::TestWorld tw;
    Services& services = *tw.world->system<Services>();
    void SetUp() override {
        game_test::addSounds(tw, {"click", "snap"});
        // The services are set up before the scene loads and its components start. The store page
        // ends in "id=" because the package identifier is appended to it, giving
        // "details?id=com.fivedays.test".
        auto errors = configureServices(*tw.world, nlohmann::json::parse(R"({
            "packageIdentifier": "com.fivedays.test", "hostClass": "com.fivedays.host.Bridge",
            "pages": {"maker": "https://maker.example/", "privacy": "https://maker.example/privacy",
                      "store": "https://store.example/details?id="}})"),
                                        "test");
        EXPECT_TRUE(errors.empty());
        // Each load error becomes its own failure and the loop goes on, so one run lists them all.
        for (auto& e : tw.load(kMenu)) ADD_FAILURE() << e;
        tw.step();
    }
    bool active(const char* path) const { return tw.path(path)->activeSelf(); }
    Component* comp(const char* path, const char* cls) const { return tw.path(path)->getComponent(cls); }
    // The press is queued as input and takes effect in the frame that follows, hence the step.
    void click(const char* path) {
        tw.world->input().clickObject(path);
        tw.step();
    }
};

}  // namespace

TEST_F(Menu, AcceptingAndRejectingConsentDoTheSame) {
    // Two components times two answers gives four rounds in one world, each starting from the
    // state the round before left behind.
    for (const char* cls : {"CheckingGDPR", "CheckingGDPRoption"})
        for (const char* answer : {"AcceptGdprButton", "RejectGdprButton"}) {
            SCOPED_TRACE(std::string(cls) + "." + answer);
            // The round before stored "GDPRoption" as 1. Without this wipe the last check would
            // pass even if the present answer stored nothing.
            tw.world->settings().deleteAll();
            click("Canvas/Privacy");  // the dialog again, over the buttons
            EXPECT_TRUE(active("Canvas/GDPRmenu"));
            EXPECT_FALSE(active("Canvas/MenuButtons"));
            // The method is called by name and no frame is stepped afterwards, so the panels and
            // the setting have to change within the call itself.
            ASSERT_TRUE(comp("Canvas/Consent", cls)->call(answer));
            EXPECT_FALSE(active("Canvas/GDPRmenu"));
            EXPECT_TRUE(active("Canvas/MenuButtons"));
            EXPECT_EQ(tw.world->settings().getInt("GDPRoption"), 1);
        }
}

TEST(ConsentDialog, GreetsTheMenuOnlyUntilItIsAnswered) {
    // The scene shows the dialog over the buttons; once "GDPRoption" is 1 the menu opens without
    // it, and the privacy button still brings it back. Any other stored value asks again.
    for (int stored : {0, 1, 2}) {
        SCOPED_TRACE(stored);
        testing_support::TestWorld tw;
        tw.world->settings().setInt("GDPRoption", stored);
        for (auto& e : tw.load(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "GDPRmenu"}, {"name": "MenuButtons", "active": false},
            {"name": "Consent", "components": [
               {"type": "CheckingGDPR", "GDPRmenu": "Canvas/GDPRmenu", "menuButtons": "Canvas/MenuButtons"}]},
            {"name": "Privacy", "components": [{"type": "Button"},
               {"type": "clickPrivacyOption", "GDPRmenu": "Canvas/GDPRmenu", "menuButtons": "Canvas/MenuButtons",
                "btn1": "Canvas/Privacy"}]}]}]})"))
            ADD_FAILURE() << e;
        tw.step();
        // Stored 0 and 2 both leave the dialog up and the buttons hidden, just as the scene has
        // them. With 1 the two swap in the first frame.
        EXPECT_EQ(tw.path("Canvas/GDPRmenu")->activeSelf(), stored != 1);
        EXPECT_EQ(tw.path("Canvas/MenuButtons")->activeSelf(), stored == 1);
        // With 0 or 2 the dialog is already up, so there is nothing for the privacy button to
        // bring back.
        if (stored != 1) continue;
        tw.world->input().clickObject("Canvas/Privacy");
        tw.step();
        EXPECT_TRUE(tw.path("Canvas/GDPRmenu")->activeSelf());
        EXPECT_FALSE(tw.path("Canvas/MenuButtons")->activeSelf());
    }
}

TEST_F(Menu, TheMakersPageOpensAtOnceFromEitherButton) {
    click("Canvas/MoreInfo");
    click("Canvas/MoreInfo2");
    // The browser service records repeats too: two presses leave the same address twice, in order.
    EXPECT_EQ(services.browser.opened(),
              (std::vector<std::string>{"https://maker.example/", "https://maker.example/"}));
}

TEST_F(Menu, TheDelayedLinksOpenTheirPageOncePerPress) {
    // Frames of 1/64 s add up exactly, so the due frame is plain to see.
    const float dt = 1.0f / 64;
    struct Case {
        const char* cls;
        // 0.5 * 64 = 32 exactly, while 0.6 * 64 = 38.4, so the first whole frame past the delay is
        // number 39.
        int dueFrame;  // frames after the press: 0.5 s is 32, 0.6 s falls in the 39th
        const char* page;
    };
    for (Case c : {Case{"MoreGames", 32, "https://store.example/details?id=com.fivedays.test"},
                   Case{"Policy", 39, "https://maker.example/privacy"}}) {
        SCOPED_TRACE(c.cls);
        // The record grows through both cases, so each one counts from where it began.
        size_t before = services.browser.opened().size();
        ASSERT_TRUE(comp("Canvas/Links", c.cls)->call("OpenWithDelay"));
        tw.step(c.dueFrame - 1, dt);
        EXPECT_EQ(services.browser.opened().size(), before);
        // This press comes one frame before the first is due. It must neither restart that wait
        // nor be swallowed by it: the first page still opens in the next frame.
        ASSERT_TRUE(comp("Canvas/Links", c.cls)->call("OpenWithDelay"));  // a second press
        tw.step(1, dt);
        ASSERT_EQ(services.browser.opened().size(), before + 1);
        EXPECT_EQ(services.browser.opened().back(), c.page);
        // The second wait began at frame dueFrame - 1. For MoreGames that is 31, so it ends at
        // frame 63, and this step runs to frame 64.
        tw.step(c.dueFrame, dt);
        EXPECT_EQ(services.browser.opened().size(), before + 2);
    }
}

TEST_F(Menu, TheQuitAndMoreGamesButtonsCallTheHostThenClick) {
    struct Case {
        const char* button;
        const char* method;
    };
    for (Case c : {Case{"Canvas/Quit", "onExit"}, Case{"Canvas/MoreGamesButton", "onShowMore"}}) {
        SCOPED_TRACE(c.button);
        // Both counts are taken before the press, since the second case runs in the same world as
        // the first.
        size_t calls = services.hostBridge.calls().size();
        size_t clicks = game_test::started(tw, "click");
        click(c.button);
        // An ASSERT, because back() below needs at least one recorded call.
        ASSERT_EQ(services.hostBridge.calls().size(), calls + 1);
        EXPECT_EQ(services.hostBridge.calls().back().className, "com.fivedays.host.Bridge");
        EXPECT_EQ(services.hostBridge.calls().back().method, c.method);
        // With no host application here, the call is still recorded and also leaves this line in
        // the log, made of the configured class and the method name.
        EXPECT_TRUE(tw.world->log().contains("host bridge: com.fivedays.host.Bridge." + std::string(c.method) +
                                             "(): no host application on this platform"));
        // The host call is checked after one frame, the click sound after a second one.
        tw.step();
        ASSERT_EQ(game_test::started(tw, "click"), clicks + 1);
        auto start = game_test::recorder(tw).of(RecordingMixer::Kind::Start, "click").back();
        // The sound has to come from where SoundHolder stands, not from the button.
        EXPECT_EQ(start.position, Vec3(1, 2, 3));
    }
}
