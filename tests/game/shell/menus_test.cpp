// The main menu's panels and back key, its buttons and fades, and the settings panel.

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/scene/registry.h"
#include "engine/services/services.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/media_fixture.h"
#include "game/shell/DifficultyDropdown.h"
#include "game/shell/QualityDropdown.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// One canvas holds every panel, and the components reach them by path. OptionBg is shared by the
// menu controller, the play button and the second continue button, so a change to its path has to
// be made in all three. The panels other than MenuBg and Base start switched off. Clicks stands at
// (4, 5, 6) so that the position of a click can be checked.
const char* kMenu = R"({"objects": [
  {"name": "C", "components": [{"type": "Canvas"}], "children": [
    {"name": "Ctl", "components": [{"type": "MenuTransitionSniffer", "MenuBg": "C/MenuBg", "BaseMenuelements": "C/Base",
       "OptionMenuBg": "C/OptionBg", "MenuElements": "C/Settings", "PlayOnlineMenu": "C/Online", "ContinueMenu": "C/Continue",
       "QuitMenu": "C/Quit"}]},
    {"name": "MenuBg"}, {"name": "OptionBg", "active": false}, {"name": "Online", "active": false},
    {"name": "Quit", "active": false}, {"name": "Continue", "active": false}, {"name": "Loading", "active": false},
    {"name": "Base", "children": [
      {"name": "Play", "components": [{"type": "Button"}, {"type": "ClickPlayButton", "allButtons": "C/Base",
         "ljudHolder": "Clicks", "OptionButtons": "C/Settings", "Menubackground": "C/MenuBg", "optionbackground": "C/OptionBg"}]},
      {"name": "Trap", "components": [{"type": "Button"}, {"type": "clickBeartrapMenu", "beartrapOpen": "C/Base/Trap/Open",
         "beartrapClose": "C/Base/Trap/Closed", "SoundHolder": "Clicks", "btn1": "C/Base/Trap"}],
       "children": [{"name": "Open"}, {"name": "Closed", "active": false}]}]},
    {"name": "Settings", "active": false, "children": [
      {"name": "Next", "components": [{"type": "Button"}, {"type": "ClickContinueButton2", "LoadingScreen": "C/Continue",
         "allButtons": "C/Settings", "optionBackground": "C/OptionBg", "ljudHolder": "Clicks"}]}]},
    {"name": "Start", "components": [{"type": "Button"}, {"type": "ClickContinueButton", "LoadingScreen": "C/Loading",
       "ljudHolder": "Clicks", "button": "C/Start", "btn1": "C/Start"}]}]},
  {"name": "Clicks", "position": [4, 5, 6], "components": [{"type": "ButtonClicks", "buttonclick": "click", "bearTrap": "snap"}]}]})";

// Loads the main menu afresh for each test and runs one frame, so the components have started
// before a test looks at them. The helpers take paths below the canvas and put "C/" in front.
struct MainMenu : ::testing::Test {
    testing_support::TestWorld tw;
    void SetUp() override {
        game_test::addSounds(tw, {"click", "snap"});
        for (auto& e : tw.load(kMenu)) ADD_FAILURE() << e;
        tw.step();
    }
    bool active(const char* p) const { return tw.path(std::string("C/") + p)->activeSelf(); }
    // In these tests "MenuKey" goes with the panel on show: 1 for the base menu, 2 for the
    // settings, 3 for the continue panel.
    int key() const { return tw.world->settings().getInt("MenuKey"); }
    void back() {
        tw.world->input().pressBack();
        tw.step();
    }
    // Calls a method by its registered name without going through a click. The object at p has to
    // exist and carry cls, as both pointers are followed unchecked.
    bool call(const char* p, const char* cls, const char* method) {
        return tw.path(std::string("C/") + p)->getComponent(cls)->call(method);
    }
};

}  // namespace

TEST_F(MainMenu, TheBackKeyWalksBackOnePanelAPress) {
    // Nothing has been pressed yet: starting the menu alone leaves the key at 1.
    EXPECT_EQ(key(), 1);
    // Play leads from the base menu to the settings and Next from there to the continue panel,
    // which takes the key from 1 to 3 and gives the back key two panels to walk through.
    ASSERT_TRUE(call("Base/Play", "ClickPlayButton", "TaskOnClick"));
    ASSERT_TRUE(call("Settings/Next", "ClickContinueButton2", "OpenLastMenu"));
    EXPECT_EQ(key(), 3);
    EXPECT_TRUE(active("Continue"));
    EXPECT_FALSE(active("Settings"));

    // What has to hold after one back press: the stored key and which of the four panels are
    // showing.
    struct Step {
        int key;
        bool continueShown, settingsShown, baseShown, quitShown;
    };
    // From the continue panel: the settings, the base menu, the quit dialog, and closed again.
    for (Step s : {Step{2, false, true, false, false}, Step{1, false, false, true, false},
                   Step{1, false, false, false, true}, Step{1, false, false, true, false}}) {
        back();
        SCOPED_TRACE(s.key);
        // The key goes 3, 2, 1 and then stays at 1 while the quit dialog opens and closes, so in
        // the last two steps only the panels tell the states apart.
        EXPECT_EQ(key(), s.key);
        EXPECT_EQ(active("Continue"), s.continueShown);
        EXPECT_EQ(active("Settings"), s.settingsShown);
        // The options background goes with the settings panel: both come back in the first step
        // and both leave in the second.
        EXPECT_EQ(active("OptionBg"), s.settingsShown);
        EXPECT_EQ(active("Base"), s.baseShown);
        EXPECT_EQ(active("Quit"), s.quitShown);
    }
    // The online panel over the base menu goes first, and alone.
    tw.path("C/Online")->setActive(true);
    back();
    // The key is still 1 here, and without the online panel this same press would have opened the
    // quit dialog. The panel has to be dealt with before the key is looked at.
    EXPECT_FALSE(active("Online"));
    EXPECT_FALSE(active("Quit"));
    EXPECT_TRUE(active("Base"));
    // A key of no panel: nothing.
    tw.world->settings().setInt("MenuKey", 0);
    // The base menu is showing just as before. Only the key differs, so it is the key and not the
    // visible panel that decides whether the dialog opens.
    back();
    EXPECT_FALSE(active("Quit"));
}

TEST_F(MainMenu, TheFirstYesArmsTheQuitAndTheSecondQuits) {
    auto& services = *tw.world->system<Services>();
    // "QuitSniff" counts the confirmation: 0 is unarmed, and the first yes makes it 1.
    EXPECT_EQ(tw.world->settings().getInt("QuitSniff"), 0);
    ASSERT_TRUE(call("Ctl", "MenuTransitionSniffer", "YesQuitMenu"));
    EXPECT_EQ(tw.world->settings().getInt("QuitSniff"), 1);
    EXPECT_FALSE(services.quitRequested);
    // The same call as before, but now it finds 1 stored and asks to quit.
    ASSERT_TRUE(call("Ctl", "MenuTransitionSniffer", "YesQuitMenu"));
    EXPECT_TRUE(services.quitRequested);
    EXPECT_TRUE(tw.world->log().contains("YES => Now i quit"));
    // Any other state does nothing.
    services.quitRequested = false;
    // 7 is neither unarmed nor armed. The call must leave it alone as well as not quit, hence the
    // check of the stored value at the end.
    tw.world->settings().setInt("QuitSniff", 7);
    ASSERT_TRUE(call("Ctl", "MenuTransitionSniffer", "YesQuitMenu"));
    EXPECT_FALSE(services.quitRequested);
    EXPECT_EQ(tw.world->settings().getInt("QuitSniff"), 7);
}

TEST_F(MainMenu, TheStartButtonLoadsTheHouseAndTheTrapSnapsOnce) {
    // The first tap springs the trap. The second goes to the same button and must change nothing,
    // so both rounds expect the same result.
    for (int tap = 0; tap < 2; ++tap) {
        tw.world->input().clickObject("C/Base/Trap");
        tw.step(2);
        // This is the total since the world began, not a difference, so a second snap in the
        // second round would make it 2.
        EXPECT_EQ(game_test::started(tw, "snap"), 1u);
        EXPECT_TRUE(tw.path("C/Base/Trap/Closed")->activeSelf());
        EXPECT_FALSE(tw.path("C/Base/Trap/Open")->activeSelf());
    }
    // Counted just before the call, so that any click sound from the taps above is left out.
    size_t clicks = game_test::started(tw, "click");
    ASSERT_TRUE(call("Start", "ClickContinueButton", "OnButtonClick"));
    // Has to hold before the optional is read in the next line. The request is only pending, so
    // this menu is still there to be checked below.
    ASSERT_TRUE(tw.world->pendingScene().has_value());  // taken at the end of the frame
    EXPECT_EQ(*tw.world->pendingScene(), "Scene");
    // No frame has run since the call: the loading screen, the hidden button and the click all
    // come from within it.
    EXPECT_TRUE(active("Loading"));
    EXPECT_FALSE(active("Start"));
    EXPECT_EQ(game_test::started(tw, "click"), clicks + 1);
    EXPECT_EQ(game_test::recorder(tw).of(RecordingMixer::Kind::Start, "click").back().position, Vec3(4, 5, 6));
}

TEST(MenuFades, ThePlayButtonStopsJustUnderHalfAndTheHeadFlipsEveryTenSeconds) {
    testing_support::TestWorld tw;
    // The sprites are put in under the names the scene uses before it loads. Empty textures will
    // do, as only the sprite names are compared.
    tw.assets.put<Texture>("R", std::make_shared<Texture>());
    tw.assets.put<Texture>("L", std::make_shared<Texture>());
    for (auto& e : tw.load(R"({"objects": [{"name": "C", "components": [{"type": "Canvas"}], "children": [
        {"name": "Play", "components": [{"type": "Image"}, {"type": "fadeText", "text": "C/Play", "fadeTextSpeed": 1,
           "helpButton": "C/Help", "quitButton": "C/Quit", "moreGamesButton": "C/More", "buttonEffect": "L", "playButton": "R"}]},
        {"name": "Help", "active": false}, {"name": "Quit", "active": false}, {"name": "More", "active": false},
        {"name": "Out", "components": [{"type": "Image"}, {"type": "fadeText1", "text": "C/Out", "fadeTextSpeed": 1}]},
        {"name": "Head", "components": [{"type": "Image"}, {"type": "movHead", "headR": "R", "headL": "L", "head": "C/Head"}]}]}]})"))
        ADD_FAILURE() << e;
    const float dt = 1.0f / 64;  // exact in binary, so the frame the fade ends on is plain
    auto* play = tw.path("C/Play")->getComponent<Image>();
    auto* out = tw.path("C/Out")->getComponent<Image>();
    auto* head = tw.path("C/Head")->getComponent<Image>();
    tw.step(1, dt);  // starts: alpha 0
    EXPECT_FLOAT_EQ(play->alpha(), 0);
    // Alpha grows by dt times a speed of 1, so 31 more frames make 31/64 = 0.484375.
    tw.step(31, dt);
    EXPECT_FLOAT_EQ(play->alpha(), 31.0f / 64);
    EXPECT_FALSE(tw.path("C/Help")->activeSelf());
    // The 32nd step brings the time to 32/64 = 0.5, where the fade ends before writing alpha
    // again. That is why the value stays at 31/64 and does not reach a half.
    tw.step(1, dt);  // t reaches 0.5: no further alpha, the buttons come
    EXPECT_FLOAT_EQ(play->alpha(), 31.0f / 64);
    tw.step(1, dt);  // the routine that waited on the fade goes on
    EXPECT_FLOAT_EQ(play->alpha(), 31.0f / 64);
    EXPECT_TRUE(tw.path("C/Help")->activeSelf());
    EXPECT_TRUE(tw.path("C/More")->activeSelf());
    // 34 frames are only about 0.53 s, well inside the 2 s hold.
    EXPECT_FLOAT_EQ(out->alpha(), 1);  // the other text holds until 2 s

    auto shows = [&](const char* sprite) { return head->sprite.name == sprite; };
    EXPECT_TRUE(shows("R"));
    struct At {
        float seconds;
        const char* sprite;
    };
    // The frames stepped so far: 1 + 31 + 1 + 1 = 34, or 0.53125 s.
    float now = 34 * dt;
    // The times lie just before or just after multiples of ten seconds. The closest margin, 0.05
    // s, is a little over three frames of 1/64 s, which leaves room for rounding to whole frames.
    for (At a : {At{9.9f, "R"}, At{10.05f, "L"}, At{19.9f, "L"}, At{20.05f, "R"}, At{30.1f, "L"}, At{40.1f, "R"}}) {
        // The times in the table count from the start of the scene, so only the difference is
        // stepped: for the first, 9.9 - 0.53125 s.
        tw.stepSeconds(a.seconds - now, dt);
        now = a.seconds;
        SCOPED_TRACE(a.seconds);
        EXPECT_TRUE(shows(a.sprite));
    }
    // By now some 40 s have gone by, long past the hold, so the other text has faded nearly to
    // nothing.
    EXPECT_LT(out->alpha(), 0.1f);
}

// ---------------------------------------------------------------- the settings panel

namespace {

// The scene sets the difficulty to entry 0, quality to entry 2 and music to off, none of which is
// what a first run should show. The defaults can therefore only come from the components' start.
// The dropdowns reach their handlers through onValueChanged, by method name.
const char* kSettings = R"({"objects": [
  {"name": "C", "components": [{"type": "Canvas"}], "children": [
    {"name": "Diff", "components": [{"type": "Dropdown", "options": ["Extreme", "Hard", "Normal", "Easy", "Practice"], "value": 0,
        "captionText": "C/Diff/Label", "onValueChanged": [{"object": "C/Diff", "method": "diffOptions"}]},
       {"type": "dropDownOptions", "LabelToBeFixed": "C/Diff/Label", "dropdownOptions": "C/Diff"},
       {"type": "DiffEasyTextCheck", "diffEasyText": "C/Easy", "diffHardText": "C/Hard", "diffNormalText": "C/Normal",
        "diffExtremeText": "C/Extreme", "diffPractiseText": "C/Practice", "darkerToggle": "C/Darker", "extraLockToggle": "C/Locks"}],
     "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
    {"name": "Easy", "active": false}, {"name": "Hard", "active": false}, {"name": "Normal", "active": false},
    {"name": "Extreme", "active": false}, {"name": "Practice", "active": false}, {"name": "Scary", "active": false},
    {"name": "High", "active": false}, {"name": "Medium", "active": false},
    {"name": "Darker", "components": [{"type": "Toggle", "isOn": false}, {"type": "FogOnOff", "m_Toggle": "C/Darker"}]},
    {"name": "Locks", "components": [{"type": "Toggle", "isOn": false}, {"type": "LocksOnOff", "m_Toggle": "C/Locks"}]},
    {"name": "Nightmare", "components": [{"type": "Toggle", "isOn": false},
       {"type": "nightmareOnOff", "extraScaryText": "C/Scary", "m_Toggle": "C/Nightmare"}]},
    {"name": "Music", "components": [{"type": "Toggle", "isOn": false}, {"type": "ClickOnOffMusic", "m_Toggle": "C/Music",
       "musicHolder": "MusicHolder"}]},
    {"name": "Quality", "components": [{"type": "Dropdown", "options": ["Low", "Medium", "High"], "value": 2,
        "onValueChanged": [{"object": "C/Quality", "method": "SetQuality"}]},
       {"type": "graphicsSettings", "dropdownOptions": "C/Quality", "varningTextHigh": "C/High", "varningTextMedium": "C/Medium",
        "QualityTextToBeFixed": "C/Diff/Label"}]}]},
  {"name": "MusicHolder", "components": [{"type": "AudioSource", "clip": "tune", "loop": true}]}]})";

// There is no SetUp here: a test calls open() itself, so it can store settings first and see how
// the panel starts from them. s refers into tw.world, so tw has to be declared above it.
struct SettingsPanel : ::testing::Test {
    testing_support::TestWorld tw;
    Settings& s = tw.world->settings();
    void open() {
        game_test::addSounds(tw, {"tune"});
        for (auto& e : tw.load(kSettings)) ADD_FAILURE() << e;
        tw.step(2);
    }
    GameObject* o(const char* p) const { return tw.path(std::string("C/") + p); }
    Toggle* toggle(const char* p) const { return o(p)->getComponent<Toggle>(); }
    Dropdown* dropdown(const char* p) const { return o(p)->getComponent<Dropdown>(); }
    // Presses the item itself, without opening the list first. entry counts from 0 in the order of
    // the options, so 3 under "Diff" is "Easy". Two frames then pass before anything is checked.
    void choose(const char* p, int entry) {
        tw.world->input().clickObject(std::string("C/") + p + "/Item " + std::to_string(entry));
        tw.step(2);
    }
    void click(const char* p) {
        tw.world->input().clickObject(std::string("C/") + p);
        tw.step(2);
    }
};

}  // namespace

TEST_F(SettingsPanel, AFirstRunShowsTheDefaults) {
    open();
    // Entry 2 is "Normal", which goes with a stored "DiffData" of 0, the value an absent key reads
    // as.
    EXPECT_EQ(dropdown("Diff")->value(), 2);
    EXPECT_TRUE(o("Normal")->activeSelf());
    for (const char* c : {"Easy", "Hard", "Extreme", "Practice", "Scary", "High"})
        EXPECT_FALSE(o(c)->activeSelf()) << c;
    for (const char* t : {"Darker", "Locks", "Nightmare"}) {
        EXPECT_FALSE(toggle(t)->isOn()) << t;
        EXPECT_TRUE(toggle(t)->interactable) << t;
    }
    // The music key works the other way round from the rest: 0 means playing, so with nothing
    // stored this toggle is on.
    EXPECT_TRUE(toggle("Music")->isOn());
    EXPECT_EQ(dropdown("Quality")->value(), 1);
    EXPECT_TRUE(o("Medium")->activeSelf());
    EXPECT_EQ(s.getInt("graphSettings"), 0);
    // getInt gives 0 for an absent key as well, so only hasKey shows that opening the panel really
    // wrote the 0.
    EXPECT_TRUE(s.hasKey("graphSettings"));
}

TEST_F(SettingsPanel, EachDifficultyStoresItsKeysAndExtremeLocksTheTwoOptions) {
    open();
    struct Case {
        // The stored number is not the list position: entries 0 to 4 store 3, 2, 0, 1 and 4. Only
        // Extreme sets "fogOnExtreme".
        int entry, diffData, fogOnExtreme;
        const char* caption;
        bool locked;
    };
    // Normal comes last because the panel opens on it, and choosing it first would not change the
    // dropdown's value.
    for (Case c : {Case{0, 3, 1, "Extreme", true}, Case{1, 2, 0, "Hard", false}, Case{3, 1, 0, "Easy", false},
                   Case{4, 4, 0, "Practice", false}, Case{2, 0, 0, "Normal", false}}) {
        SCOPED_TRACE(c.caption);
        choose("Diff", c.entry);
        EXPECT_EQ(s.getInt("DiffData"), c.diffData);
        EXPECT_EQ(s.getInt("fogOnExtreme"), c.fogOnExtreme);
        EXPECT_TRUE(o(c.caption)->activeSelf());
        for (const char* t : {"Darker", "Locks"}) {
            // Under Extreme both toggles show on and cannot be pressed. Under the others they are
            // free again and show what is stored, here off.
            EXPECT_EQ(toggle(t)->isOn(), c.locked) << t;
            EXPECT_EQ(toggle(t)->interactable, !c.locked) << t;
        }
        // Extreme shows both on without storing either.
        EXPECT_EQ(s.getInt("fogOnOff"), 0);
        EXPECT_EQ(s.getInt("twoLocksOnOff"), 0);
    }
    // Darker switched on under Hard stays stored through Extreme and back.
    choose("Diff", 1);
    // This works only because Hard leaves the toggle interactable.
    click("Darker");
    EXPECT_EQ(s.getInt("fogOnOff"), 1);
    // Through Extreme and back to Hard: Darker returns to its stored 1 and Locks to its stored 0,
    // though Extreme showed both as on.
    choose("Diff", 0);
    choose("Diff", 1);
    EXPECT_EQ(s.getInt("fogOnOff"), 1);
    EXPECT_TRUE(toggle("Darker")->isOn());
    EXPECT_FALSE(toggle("Locks")->isOn());
}

TEST_F(SettingsPanel, AStoredDifficultyOpensOnItsEntryAndAStrangeOneLeavesTheScene) {
    struct Case {
        int stored, entry;
    };
    // The way back from stored number to list entry: 3 gives entry 0, 0 gives entry 2. An unknown
    // number such as 9 gives -1, and the entry in that row is not used.
    for (Case c : {Case{0, 2}, Case{1, 3}, Case{2, 1}, Case{3, 0}, Case{4, 4}, Case{9, 0}})
        EXPECT_EQ(game::difficultyEntryFor(c.stored), c.stored == 9 ? -1 : c.entry) << c.stored;
    // Stored before open(), so the components find it when they start.
    s.setInt("DiffData", 9);
    open();
    EXPECT_EQ(dropdown("Diff")->value(), 0);  // as the scene set it
    // The unknown value is not replaced by a default either. The dropdown and the stored key
    // simply disagree until the player chooses, and no difficulty text is shown.
    EXPECT_EQ(s.getInt("DiffData"), 9);
    for (const char* c : {"Easy", "Hard", "Normal", "Extreme", "Practice"}) EXPECT_FALSE(o(c)->activeSelf()) << c;
}

TEST_F(SettingsPanel, NightmareAndMusicStoreTheirKeys) {
    open();
    auto* music = tw.find("MusicHolder")->getComponent<AudioSource>();
    click("Nightmare");
    EXPECT_EQ(s.getInt("NightMareOnOff"), 1);
    EXPECT_TRUE(o("Scary")->activeSelf());
    // The toggle starts on, so the first press switches the music off and stores 1, and the second
    // stores 0 and plays it again.
    click("Music");
    EXPECT_EQ(s.getInt("musikOnOff"), 1);
    EXPECT_FALSE(music->isPlaying());
    click("Music");
    EXPECT_EQ(s.getInt("musikOnOff"), 0);
    EXPECT_TRUE(music->isPlaying());
    // The stored key drives the nightmare toggle every frame.
    s.setInt("NightMareOnOff", 0);
    // One frame is enough for the toggle and its text to follow the key, with no press at all.
    tw.step();
    EXPECT_FALSE(toggle("Nightmare")->isOn());
    EXPECT_FALSE(o("Scary")->activeSelf());
}

TEST_F(SettingsPanel, QualityIsChosenStoredAndForgottenAtTheNextVisit) {
    open();
    auto* render = tw.world->system<RenderSystem>();
    // The stored numbers are not the levels: High stores 2 for level 2, but Low stores 1 for level
    // 0. Medium is level 1 and goes with a stored 0.
    choose("Quality", 2);
    EXPECT_EQ(render->qualityLevel(), 2);
    EXPECT_EQ(s.getInt("graphSettings"), 2);
    EXPECT_TRUE(o("High")->activeSelf());
    EXPECT_FALSE(o("Medium")->activeSelf());
    choose("Quality", 0);
    EXPECT_EQ(s.getInt("graphSettings"), 1);
    EXPECT_EQ(render->qualityLevel(), 0);
    EXPECT_FALSE(o("High")->activeSelf());
    EXPECT_FALSE(o("Medium")->activeSelf());

    // The house applies what is stored; a value that is no level leaves it.
    struct Case {
        int stored;  // -1: absent
        int level;
    };
    // Read through the same mapping: 0 and an absent key give level 1, 1 gives level 0 and 2 gives
    // level 2. With 9 the level stays at the 2 set below.
    for (Case c : {Case{0, 1}, Case{-1, 1}, Case{1, 0}, Case{2, 2}, Case{9, 2}}) {
        SCOPED_TRACE(c.stored);
        // A world of its own for each case, so neither the level nor the stored key carries over.
        testing_support::TestWorld house;
        // Set before the component starts, so that a level left alone shows up as 2.
        house.world->system<RenderSystem>()->setQualityLevel(2);
        if (c.stored >= 0) house.world->settings().setInt("graphSettings", c.stored);
        for (auto& e : house.load(R"({"objects": [{"name": "Q", "components": [{"type": "setGameQuality"}]}]})"))
            ADD_FAILURE() << e;
        house.step();
        EXPECT_EQ(house.world->system<RenderSystem>()->qualityLevel(), c.level);
    }
}
