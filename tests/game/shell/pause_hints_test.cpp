// The pause menu and the way back to the menu, the sliding hints and the frame-rate overlays.

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "engine/ui/ui_system.h"
#include "game/media_fixture.h"
#include "game/player/PlayerFreeze.h"
#include "game/player/Sensitivity.h"
#include "game/shell/FrameRateOverlays.h"
#include "game/shell/PauseMenu.h"
#include "game/shell/SlidingHint.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// clang-format off
#define GROUPS R"("optionMenu": "HUD/Panel", "optionButton": "HUD/Options", "joystick": "HUD/Stick", "crouchButton": "HUD/Crouch", "bedButtons": "HUD/Beds", "carControls": "HUD/Car", "diffButtons": "HUD/Diff")"
// clang-format on

const char* kHouse = R"({"objects": [
  {"name": "GameController", "components": [{"type": "PlayerFreeze"},
     {"type": "FetchAds", "blackScreen": "HUD/Black", "optionMenu": "HUD/Panel", "hexla": "HexlaParent"}]},
  {"name": "HexlaParent"},
  {"name": "Holder", "components": [{"type": "saveSensitivityData"}]},
  {"name": "Sounds", "components": [{"type": "AudioSource"}, {"type": "backgroundSound", "knappLjud": "click"}]},
  {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
    {"name": "Ctl", "components": [{"type": "OptionMenuSniffer", "gameController": "GameController", "savedValue": "Holder",
       "soundHolder": "Sounds", )" GROUPS R"(}]},
    {"name": "Options", "components": [{"type": "Button"}, {"type": "clickOptionButtonIG", "soundHolder": "Sounds",
       "sniffer": "HUD/Ctl", "btn1": "HUD/Options", )" GROUPS R"(}]},
    {"name": "Stick"}, {"name": "Crouch"}, {"name": "Beds"}, {"name": "Car"}, {"name": "Diff"},
    {"name": "Black", "active": false},
    {"name": "Panel", "active": false, "children": [
      {"name": "Slider", "components": [{"type": "SensitivitySlider", "savedValue": "Holder"}]},
      {"name": "Close", "components": [{"type": "Button"}, {"type": "closeOptionMenuIG", "gameController": "GameController",
         "savedValue": "Holder", "soundHolder": "Sounds", "sniffer": "HUD/Ctl", "btn1": "HUD/Panel/Close", )" GROUPS
                     R"(}]},
      {"name": "Exit", "components": [{"type": "Button", "onClick": [{"object": "HUD/Panel/Exit", "method": "TaskOnClick"}]},
         {"type": "backToMenu", "savedValue": "Holder", "soundHolder": "Sounds", "gameController": "GameController"}]}]}]}]})";

// The play controls that go away during a pause. The options button is not among them, because it
// also decides whether the back key may open the panel.
const char* kGroups[] = {"HUD/Stick", "HUD/Crouch", "HUD/Beds", "HUD/Car", "HUD/Diff"};

// Loads the house and runs two frames, so the controller, the slider and the sensitivity holder
// have started before a test presses anything.
struct Pause : ::testing::Test {
    testing_support::TestWorld tw;
    Settings& s = tw.world->settings();
    void SetUp() override {
        game_test::addSounds(tw, {"click"});
        for (auto& e : tw.load(kHouse)) ADD_FAILURE() << e;
        tw.step(2);
    }
    bool active(const char* p) const { return tw.path(p)->activeSelf(); }
    void back() {
        tw.world->input().pressBack();
        tw.step();
    }
    void click(const char* p) {
        tw.world->input().clickObject(p);
        tw.step();
    }
    game::SensitivityHolder& holder() const { return *tw.find("Holder")->getComponent<game::SensitivityHolder>(); }
    // The path finds the slider even while its panel is switched off, which the first test relies
    // on when it resets the value after closing.
    game::SensitivitySlider& slider() const {
        return *tw.path("HUD/Panel/Slider")->getComponent<game::SensitivitySlider>();
    }
    // Counts from the start of the world, so tests compare it with an earlier reading.
    size_t clicks() { return game_test::started(tw, "click"); }
};

}  // namespace

TEST_F(Pause, TheBackKeyAndTheButtonsOpenAndCloseIt) {
    enum Way { BackKey, Buttons };
    // Both ways run in the same world, so the second round also shows that the first one put
    // everything back.
    for (Way way : {BackKey, Buttons}) {
        SCOPED_TRACE(way == BackKey ? "back key" : "buttons");
        size_t before = clicks();
        way == BackKey ? back() : click("HUD/Options");
        tw.step();
        // Pausing stops game time and holds the audio, two separate states that closing has to
        // undo together.
        EXPECT_EQ(tw.world->timeScale(), 0);
        EXPECT_TRUE(tw.world->system<Audio>()->paused());
        EXPECT_TRUE(active("HUD/Panel"));
        EXPECT_FALSE(active("HUD/Options"));
        for (auto* g : kGroups) EXPECT_FALSE(active(g)) << g;
        // One click sound per opening and one more per closing, whichever way was used.
        EXPECT_EQ(clicks(), before + 1);

        // The fraction shows how the value is stored: 123.7 is cut to 123, where rounding would
        // give 124.
        slider().hSliderValue = 123.7f;
        tw.step();  // mirrored into the holder
        // The slider value is saved on closing, by the back key as much as by the button.
        way == BackKey ? back() : click("HUD/Panel/Close");
        tw.step();
        EXPECT_EQ(tw.world->timeScale(), 1);
        EXPECT_FALSE(tw.world->system<Audio>()->paused());
        EXPECT_FALSE(active("HUD/Panel"));
        EXPECT_TRUE(active("HUD/Options"));
        for (auto* g : kGroups) EXPECT_TRUE(active(g)) << g;
        EXPECT_EQ(s.getInt("slideData"), 123);
        EXPECT_EQ(clicks(), before + 2);
        // Puts both the stored value and the slider back to 150. Otherwise the second round would
        // find 123 already stored and could not show that its own closing saves it.
        s.setInt("slideData", 150);
        slider().hSliderValue = 150;
    }
}

TEST_F(Pause, TheBackKeyDoesNothingWhileTheOptionsButtonIsHidden) {
    // The panel is closed as well, so this is not the hidden button of a pause already open. In
    // that state the key closes the panel, while here it must do nothing.
    tw.path("HUD/Options")->setActive(false);
    back();
    EXPECT_EQ(tw.world->timeScale(), 1);
    EXPECT_FALSE(active("HUD/Panel"));
}

TEST_F(Pause, ClosingBringsBackOnlyWhatWasShowingAndNoCrouchWhileFrozen) {
    // A bear trap has taken the stick and the crouch button; the freeze holds the player.
    tw.path("HUD/Stick")->setActive(false);
    // Only the stick was switched off by hand. The crouch button is still showing when the pause
    // begins, so remembering what was showing would bring it back. It is this flag that has to
    // keep it hidden.
    tw.find("GameController")->getComponent<game::PlayerFreeze>()->playerStuckTimer = true;
    // The first press opens the pause and the second closes it.
    back();
    back();
    // The stick was hidden before the pause and so stays hidden, although closing brings back the
    // other controls.
    EXPECT_FALSE(active("HUD/Stick"));
    EXPECT_FALSE(active("HUD/Crouch"));
    for (auto* g : {"HUD/Beds", "HUD/Car", "HUD/Diff", "HUD/Options"}) EXPECT_TRUE(active(g)) << g;
}

TEST_F(Pause, TheExitLeavesForTheMenuAtNormalSpeed) {
    struct Case {
        int diffData;
        bool adShown;
    };
    for (Case c : {Case{4, true}, Case{0, false}}) {
        SCOPED_TRACE(c.diffData);
        // Leaving changes settings and requests a scene, so each case gets a world of its own
        // instead of the one from the fixture.
        testing_support::TestWorld house;
        game_test::addSounds(house, {"click"});
        for (auto& e : house.load(kHouse)) ADD_FAILURE() << e;
        // Stored after the load but before the first frame, so the components already see these
        // values when they start.
        house.world->settings().setInt("DiffData", c.diffData);
        // Starts at 1 so that the 0 expected below shows that leaving resets it.
        house.world->settings().setInt("teddyInPlace", 1);
        house.step(2);
        house.world->input().clickObject("HUD/Options");
        house.step();
        // The exit has to be taken from a real pause, or the check for normal speed below would
        // prove nothing.
        ASSERT_EQ(house.world->timeScale(), 0);
        house.path("HUD/Panel/Slider")->getComponent<game::SensitivitySlider>()->hSliderValue = 321.9f;
        // Lets the holder take over the slider value, which happens even though game time stands
        // still. Leaving then stores 321.9 cut to 321.
        house.step();
        ASSERT_TRUE(house.path("HUD/Panel/Exit")->getComponent("backToMenu")->call("TaskOnClick"));
        // Needed before the optional is read. Everything below is checked without another frame,
        // so the call itself has to restore the speed, switch the screens and store the settings.
        ASSERT_TRUE(house.world->pendingScene().has_value());
        EXPECT_EQ(*house.world->pendingScene(), "Menu");
        EXPECT_EQ(house.world->timeScale(), 1);
        EXPECT_TRUE(house.path("HUD/Black")->activeSelf());
        EXPECT_FALSE(house.path("HUD/Panel")->activeSelf());
        // find passes over objects that are switched off, while path, used just above, still
        // reaches the hidden panel.
        EXPECT_FALSE(house.find("HexlaParent"));  // switched off
        auto& st = house.world->settings();
        EXPECT_EQ(st.getInt("teddyInPlace"), 0);
        EXPECT_EQ(st.getInt("PlayOnline"), 1);
        EXPECT_EQ(st.getInt("slideData"), 321);
        EXPECT_TRUE(house.world->log().contains("wanna menu"));
        // No hub in this house: the Practice branch is seen by its line.
        EXPECT_EQ(house.world->log().contains("Back to Meun in Practice mode"), c.adShown);
    }
}

// ---------------------------------------------------------------- the sensitivity

TEST(Sensitivity, AFirstRunStoresOneHundredFiftyAndTheStoredValueScalesTheLook) {
    struct Case {
        int stored;
        float shown, scale;
    };
    // The scale is the shown value over 150: 600 gives 4, 300 gives 2 and 150 leaves the look
    // unchanged. The first row stands for no stored value and ends up with 150.
    for (Case c : {Case{0, 150, 1}, Case{600, 600, 4}, Case{10, 10, 10.0f / 150}, Case{300, 300, 2}}) {
        SCOPED_TRACE(c.stored);
        testing_support::TestWorld tw;
        // A 0 is not written, so the key stays absent as on a first run.
        if (c.stored) tw.world->settings().setInt("slideData", c.stored);
        for (auto& e : tw.load(R"({"objects": [{"name": "Holder", "components": [{"type": "saveSensitivityData"}]},
            {"name": "Slider", "components": [{"type": "SensitivitySlider", "savedValue": "Holder"}]}]})"))
            ADD_FAILURE() << e;
        tw.step(2);
        EXPECT_EQ(tw.find("Slider")->getComponent<game::SensitivitySlider>()->hSliderValue, c.shown);
        EXPECT_EQ(tw.find("Holder")->getComponent<game::SensitivityHolder>()->sliderValue, c.shown);
        // On a first run this also shows that the default of 150 was written back, not merely
        // displayed.
        EXPECT_EQ(tw.world->settings().getInt("slideData"), static_cast<int>(c.shown));
        EXPECT_FLOAT_EQ(game::lookScale(*tw.world), c.scale);
    }
    // The layout follows from the screen size alone, with no world needed. At 1920 by 1080, x is
    // 0.345 of the width, y half the height and the thumb 0.03 of the width.
    auto l = game::sensitivitySliderLayout(1920, 1080);
    EXPECT_FLOAT_EQ(l.rect.x, 662.4f);
    EXPECT_FLOAT_EQ(l.rect.y, 540);
    EXPECT_NEAR(l.rect.width, 583.04f, 0.01f);
    EXPECT_NEAR(l.rect.height, 55.30f, 0.01f);
    EXPECT_FLOAT_EQ(l.thumbWidth, 57.6f);
}

TEST(Sensitivity, OneHolderForTheRunTheNewestWins) {
    testing_support::TestWorld tw;
    const char* scene = R"({"objects": [{"name": "Holder", "components": [{"type": "saveSensitivityData"}]}]})";
    for (auto& e : tw.load(scene)) ADD_FAILURE() << e;
    tw.step();
    // Kept for its address only. Its object should be gone by the time it is compared, so it must
    // not be followed.
    auto* first = tw.find("Holder");
    // Loaded into the same world on top of the first scene, so for a moment there are two holders.
    for (auto& e : tw.load(scene, "again.json")) ADD_FAILURE() << e;
    tw.step();
    auto holders = tw.world->findObjectsOfType<game::SensitivityHolder>();
    ASSERT_EQ(holders.size(), 1u);
    // A count of one would also fit if the newcomer had given way. This shows that the older
    // holder was the one to go.
    EXPECT_NE(&holders[0]->gameObject(), first);
}

// ---------------------------------------------------------------- hints

TEST(Hints, AHintSlidesForThreeSecondsOfGameTimeThenHidesUntilShownAgain) {
    testing_support::TestWorld tw;
    for (auto& e : tw.load(R"({"objects": [{"name": "HUD", "components": [{"type": "Canvas"}], "children": [
        {"name": "Hint", "position": [5, 0, 0], "components": [{"type": "Text", "text": "Run."}, {"type": "TextInactivate"}]},
        {"name": "Other", "components": [{"type": "Text", "text": "Walk."}, {"type": "TextInactive2"}]}]}]})"))
        ADD_FAILURE() << e;
    // 3 s are exactly 192 of these frames, with no rounding in the timer, so the frame on which
    // the hint hides can be named.
    const float dt = 1.0f / 64;
    auto* hint = tw.path("HUD/Hint");
    auto* other = tw.path("HUD/Other");
    auto* slide = hint->getComponent<game::SlidingHint>();
    tw.step(1, dt);  // start: rest height, sliding, and this frame's first step
    EXPECT_NEAR(hint->transform().localPosition().y, 14.15f - 0.001f, 1e-5f);
    EXPECT_FLOAT_EQ(hint->transform().localPosition().x, 5);
    // That makes 192 frames: the timer stands at exactly 0 and the hint has come down 192 * 0.001
    // = 0.192.
    tw.step(191, dt);
    EXPECT_TRUE(hint->activeSelf());  // the timer is at 0, not below
    EXPECT_NEAR(hint->transform().localPosition().y, 14.15f - 192 * 0.001f, 1e-4f);
    // Frame 193 takes the timer below 0. The hint hides and in the same frame gets its rest height
    // and its three seconds back, ready to be shown again.
    tw.step(1, dt);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FLOAT_EQ(hint->transform().localPosition().y, 14.15f);
    EXPECT_FLOAT_EQ(slide->timer, 3);
    EXPECT_FALSE(other->activeSelf());  // the second kind rests higher and hid likewise
    EXPECT_FLOAT_EQ(other->transform().localPosition().y, 14.27f);

    // Shown again by its user: slides again; the second kind shown again stays put.
    hint->setActive(true);
    // Showing the object is not enough here: the test also sets this flag. The second kind is
    // shown without it and stays at 14.27.
    slide->travelDown = true;
    other->setActive(true);
    tw.step(10, dt);
    EXPECT_LT(hint->transform().localPosition().y, 14.15f);
    EXPECT_FLOAT_EQ(other->transform().localPosition().y, 14.27f);

    // Paused: it creeps but its timer stands, so it does not hide until time runs again.
    tw.world->setTimeScale(0);
    float y = hint->transform().localPosition().y;
    // The slide moves 0.001 a frame whatever the time scale, so 400 frames bring it down by 0.4.
    // The timer counts game time and stands still.
    tw.step(400, dt);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_NEAR(hint->transform().localPosition().y, y - 0.4f, 1e-3f);
    tw.world->setTimeScale(1);
    // Ten frames ran before the pause, and 10 + 183 = 193, the same frame on which it hid the
    // first time. The paused frames counted for nothing.
    tw.step(183, dt);
    EXPECT_FALSE(hint->activeSelf());
}

TEST(Hints, DestroyTextGoesAfterThreeSeconds) {
    testing_support::TestWorld tw;
    for (auto& e : tw.load(R"({"objects": [{"name": "Note", "components": [{"type": "DestroyText"}]}]})"))
        ADD_FAILURE() << e;
    // 2.9 s and then 0.2 s more put the two checks on either side of the three seconds.
    tw.stepSeconds(2.9f);
    EXPECT_TRUE(tw.find("Note"));
    tw.stepSeconds(0.2f);
    // The object itself is gone by now, not just its text.
    EXPECT_FALSE(tw.find("Note"));
}

// ---------------------------------------------------------------- frame-rate overlays

TEST(FrameRateOverlays, FrameRatesAreShownAndAPauseNeverPoisonsThem) {
    testing_support::TestWorld tw;
    for (auto& e : tw.load(R"({"objects": [{"name": "HUD", "components": [{"type": "Canvas"}], "children": [
        {"name": "Rate", "components": [{"type": "Text"}, {"type": "FPS"}]},
        {"name": "Bare", "components": [{"type": "FPS"}]},
        {"name": "Overlays", "components": [{"type": "TestFPS"}, {"type": "FPSDisplay"}]}]}]})"))
        ADD_FAILURE() << e;
    auto* rate = tw.path("HUD/Rate")->getComponent<Text>();
    auto* display = tw.path("HUD/Overlays")->getComponent<game::FrameTimeLabel>();
    auto* sampler = tw.path("HUD/Overlays")->getComponent<game::FrameRateSampler>();
    tw.step(1, 0.02f);
    // With no Text beside it there is nowhere to show the rate, so the component switches itself
    // off instead of failing every frame.
    EXPECT_FALSE(tw.path("HUD/Bare")->getComponent("FPS")->enabled());
    EXPECT_EQ(sampler->fpsText, "");  // nothing before the first sample
    // 30 frames of 0.02 s are 0.6 s, enough for a first reading of 1 / 0.02 = 50.
    tw.step(30, 0.02f);
    EXPECT_EQ(rate->text(), "50.00");
    // Paused frames take no time: the averages hold instead of turning into "nan" or "inf".
    tw.world->setTimeScale(0);
    tw.step(40, 0.02f);
    tw.world->setTimeScale(1);
    // A full stretch of running frames after the pause. If the paused ones had left a zero or an
    // invalid number in the average, it would show here.
    tw.step(30, 0.02f);
    EXPECT_EQ(rate->text(), "50.00");
    // The smoothed time only draws near the real frame time, so it gets 200 more frames to settle
    // before its text is compared exactly.
    tw.step(200, 0.02f);
    EXPECT_EQ(game::FrameTimeLabel::text(display->smoothedDeltaTime), "20.0 ms (50 fps)");
    // A frame time of 0 has no rate, so the label shows a dash instead of dividing by it.
    EXPECT_EQ(game::FrameTimeLabel::text(0), "-");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the number open.
    EXPECT_EQ(sampler->fpsText.rfind("FPS: ", 0), 0u);

    struct Case {
        double v;
        int decimals;
        const char* text;
    };
    // Halves go up, away from zero: 12.25, 0.5 and 2.5 are exact in binary, and rounding to even
    // would give 12.2, 0 and 2. In the last row the carry runs through to 50.00.
    for (Case c : {Case{12.25, 1, "12.3"}, Case{0.5, 0, "1"}, Case{2.5, 0, "3"}, Case{49.999, 2, "50.00"}})
        EXPECT_EQ(game::fixedText(c.v, c.decimals), c.text) << c.v;
    // No padding: a whole number has no decimal point, and 59.5 keeps the one digit it needs.
    EXPECT_EQ(game::shortestFloatText(50.0f), "50");
    EXPECT_EQ(game::shortestFloatText(59.5f), "59.5");
}

TEST(SceneStartResets, EachResetsWhatItResetsAndTheFirstScenesOnlyThere) {
    struct Case {
        const char* cls;
        const char* scene;
        float timeScale, volume;
        bool paused;
    };
    // Each world starts slowed, quiet and paused.
    for (Case c : {Case{"BackToMenu", "Second", 1, 1, true}, Case{"LoadVideos", "Second", 0.3f, 1, false},
                   Case{"PlayVideoAds", "First", 1, 1, false}, Case{"PlayVideoAds", "Second", 0.3f, 0.2f, true}}) {
        // The rows differ in what they leave alone. BackToMenu restores speed and volume but not
        // the pause, and LoadVideos restores volume and pause but not speed. PlayVideoAds restores
        // all three in the first scene of the list and nothing in the second.
        SCOPED_TRACE(std::string(c.cls) + " in " + c.scene);
        testing_support::TestWorld tw;
        std::string scene =
            std::string(R"({"objects": [{"name": "R", "components": [{"type": ")") + c.cls + R"("}]}]})";
        // The order matters: "First" is the first scene of the list, which is what PlayVideoAds
        // goes by.
        tw.world->setSceneList({"First", "Second"});
        // The same one-object scene is loaded under either name, so only the name differs between
        // the two PlayVideoAds rows. The lambda holds scene and tw by reference, so both have to
        // outlive the load.
        tw.world->setSceneLoader([&](World&, const std::string&) { return tw.load(scene).empty(); });
        // Speed, volume and pause are all set off normal before the load, so a value that comes
        // out normal was reset by the component under test.
        tw.world->setTimeScale(0.3f);
        auto* audio = tw.world->system<Audio>();
        audio->setVolume(0.2f);
        audio->setPaused(true);
        ASSERT_TRUE(tw.world->loadSceneNow(c.scene));
        tw.step();
        EXPECT_FLOAT_EQ(tw.world->timeScale(), c.timeScale);
        EXPECT_FLOAT_EQ(audio->volume(), c.volume);
        EXPECT_EQ(audio->paused(), c.paused);
    }
}
