/*
 * Plays whole games in the test house and checks how the days follow one another, how a lost game
 * ends and how the stored options set up a new one. The options go into the world before the house
 * is loaded. The tests then push the game along by writing component fields or starting the
 * end-of-day routine, and step the simulated clock until the result shows in the day counter, the
 * active objects, the log or the stored settings. Frames last 1/60 s, so durations are checked to
 * within a few frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/services/settings.h"
#include "game/day/CaptureSequences.h"
#include "game/day/DayController.h"
#include "game/day/EndOfDay.h"
#include "game/day/GameOverCutscenes.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/hexla/EnemyEye.h"
#include "game/hexla/HexlaGoneText.h"
#include "tests/game/day/day_house.h"
#include "tests/support/fields.h"

using day_test::FlowWorld;

namespace {

// One game in its own world. The component pointers are borrowed from that world and end with it;
// caught stays null until caughtNow looks it up.
struct Game {
    FlowWorld fw;
    game::DayController* days = nullptr;
    game::EndOfDay* end = nullptr;
    game::CaptureSequences* caught = nullptr;

    // The settings are stored before the load so that the components find them when the house
    // starts. The single step lets the start-up code run, so a test can read the chosen layout or
    // set pieces straight after construction.
    explicit Game(std::map<std::string, int> settings = {}, bool ads = false) {
        for (auto& [k, v] : settings) fw.world->settings().setInt(k, v);
        auto errors = fw.load(day_test::houseJson(ads));
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
        fw.step();
        days = fw.get<game::DayController>("GameController");
        end = fw.get<game::EndOfDay>("GameController");
    }
    // The path must name an object of the house, because the result of the lookup is used without
    // a null check.
    bool active(const char* p) { return fw.path(p)->activeSelf(); }
    // Compares whole lines of the recent log. A line from an earlier phase matches too, so a test
    // that needs a new one clears the log first.
    bool logged(const std::string& line) {
        auto& r = fw.world->log().recent();
        return std::find(r.begin(), r.end(), line) != r.end();
    }
    // Hexla catches the player and the end of day runs.
    void caughtNow() {
        // The flag starts the capture as if Hexla had reached the player. The end of day takes
        // about 7 s, so after 7.4 s the day counter has moved on and the next morning or a
        // cut-scene is under way.
        caught = fw.get<game::CaptureSequences>("Player");
        testing_support::setField(*caught, "hexlaTakePlayer", true);
        fw.stepSeconds(7.4f);
    }
    // Runs until the player is up again (the morning takes about 15 s).
    bool untilUp(float limit = 20) {
        // Looks every 0.1 s, which is six frames, so the player may have been up for almost that
        // long when this returns.
        for (float t = 0; t < limit; t += 0.1f) {
            if (active("Player")) return true;
            fw.stepSeconds(0.1f);
        }
        // Covers a player who got up during the last slice, after the check at the top of the
        // loop.
        return active("Player");
    }
    // Seconds until the scene load of the menu is asked for.
    float untilMenu(float limit = 60) {
        // Steps single frames, so the time found is good to about 1/60 s.
        float t = 0;
        for (; t < limit; t += 1.0f / 60) {
            if (fw.world->sceneName() == "Menu") return t;
            fw.step();
        }
        // A negative time fails the callers' comparisons, so a menu that is not reached cannot
        // pass for a short cut-scene.
        return -1;
    }
};

// Day 1 plus four captures gives day 5, and the fifth capture ends the game with the counter at 6.
TEST(DayCycle, DaysCountUpWithTheirCaptionsAndTheLastDayEndsTheGame) {
    Game g;
    ASSERT_TRUE(g.untilUp(25));
    EXPECT_EQ(g.days->daysCounter, 1);
    EXPECT_FALSE(g.active("HUD/Day1"));
    struct Day {
        const char* caption;
        const char* bedClip;
    };
    // Row d belongs to the morning of day d + 2: row 0 is day 2, row 3 is day 5.
    const Day morning[] = {{"HUD/Day2", "PlayerInBed2"},
                           {"HUD/Day3", "PlayerInBed3"},
                           {"HUD/Day4", "PlayerInBed2"},
                           {"HUD/Day5Last", "PlayerInBed"}};
    for (int d = 0; d < 4; ++d) {
        g.caughtNow();
        EXPECT_EQ(g.days->daysCounter, d + 2);
        ASSERT_TRUE(g.untilUp()) << "day " << d + 2;
        // A caption is switched off again by the time the player is up, so an inactive one has had
        // its turn.
        EXPECT_FALSE(g.active(morning[d].caption)) << "day " << d + 2;
    }
    EXPECT_TRUE(g.active("HUD/Day5"));  // the plain day-5 caption was not used without the pieces
    EXPECT_EQ(g.fw.path("DoorRoom2")->tag(), "innerdoorLocked");
    EXPECT_TRUE(g.active("BloodOnBed"));
    // A capture on day 5 without all pieces goes straight to a cut-scene: no sixth morning.
    g.caughtNow();
    EXPECT_EQ(g.days->daysCounter, 6);
    EXPECT_TRUE(g.logged("startEndScene4"));
    EXPECT_TRUE(g.active("GameOverScene4"));
    // With nothing stored beforehand the rotation begins at cut-scene 4 and leaves 1 for the next
    // lost game.
    EXPECT_EQ(g.fw.world->settings().getInt("DiffGOsceneData"), 1);
    // A loose bound: part of the cut-scene has already run inside caughtNow.
    EXPECT_GT(g.untilMenu(), 30);
}

// The starting range has to differ from 200, or the test could not tell the morning's reset from a
// value nobody touched.
TEST(DayCycle, EachMorningSetsHexlasSightRangeTo200) {
    // Hard starts her eye at 250; this eye has no target, so nothing recomputes it after the morning.
    Game g({{"DiffData", 2}});
    auto* eye = g.fw.get<game::EnemyEye>("HexlaParent/HexlaEyes");
    ASSERT_TRUE(g.untilUp(25));
    EXPECT_FLOAT_EQ(eye->seeRange, 250);
    g.caughtNow();
    ASSERT_TRUE(g.untilUp());
    g.fw.stepSeconds(1);  // the stick fades in, then Hexla is re-armed
    EXPECT_FLOAT_EQ(eye->seeRange, 200);
}

TEST(DayCycle, AllFourPiecesGrantASixthDayAndTheExtraDayImageOnce) {
    // Both difficulties reach day 6; they differ in the caption of day 5.
    for (int diff : {0, 2}) {
        Game g({{"DiffData", diff}});
        ASSERT_TRUE(g.untilUp(25));
        // The pieces are put in place by setting their flags; the step after it lets the day
        // controller notice that all four are there.
        g.days->tavelbit1 = g.days->tavelbit2 = g.days->tavelbit3 = g.days->tavelbit4 = true;
        g.fw.step();
        EXPECT_TRUE(g.days->allaTavelbitarOnPlace);
        auto* extra = g.fw.get<game::HexlaGoneText>("HUD/ExtraDay");
        EXPECT_TRUE(extra->textOnOff);
        // Clearing the flag by hand shows whether the image is granted again: with the pieces
        // still in place, the next step must leave it off.
        extra->textOnOff = false;
        g.fw.step();
        EXPECT_FALSE(extra->textOnOff);
        // Jumps ahead so that the next capture leads to day 5, the one after it to day 6 and the
        // third to the cut-scene with the counter at 7.
        g.days->daysCounter = 4;
        g.caughtNow();
        ASSERT_TRUE(g.untilUp());
        // In Hard the last-day caption shows on day 5 even with the pieces.
        EXPECT_EQ(g.active("HUD/Day5"), diff == 2) << diff;
        // The unused caption is the one still active: on difficulty 0 that is Day5Last, on
        // difficulty 2 it is Day5.
        EXPECT_EQ(g.active("HUD/Day5Last"), diff != 2) << diff;
        g.caughtNow();
        ASSERT_TRUE(g.untilUp()) << diff;
        EXPECT_EQ(g.days->daysCounter, 6);
        EXPECT_FALSE(g.active("HUD/Day6"));
        g.caughtNow();
        EXPECT_EQ(g.days->daysCounter, 7);
        EXPECT_TRUE(g.logged("startEndScene4"));
    }
}

TEST(DayCycle, PracticeKeepsTheDoorAndEndsWithThePlainGameOver) {
    Game g({{"DiffData", 4}, {"DiffGOsceneData", 2}});
    ASSERT_TRUE(g.untilUp(25));
    // The capture brings day 3. In the ordinary game above this door ends up tagged
    // innerdoorLocked by day 5; here it has to stay innerdoorClosed.
    g.days->daysCounter = 2;
    g.caughtNow();
    ASSERT_TRUE(g.untilUp());
    EXPECT_EQ(g.fw.path("DoorRoom2")->tag(), "innerdoorClosed");
    g.days->daysCounter = 5;
    // Starts the end of day directly, without a capture before it. The counter goes from 5 to 6,
    // which loses the game.
    g.end->startRoutine(g.end->EndDay());
    g.fw.stepSeconds(7.0f);
    while (!g.logged("gameOverNoHexla") && g.fw.world->time().time < 60) g.fw.step();
    EXPECT_TRUE(g.logged("gameOverNoHexla"));
    EXPECT_TRUE(g.active("HUD/GameOver"));
    // The plain game over takes no turn in the rotation, so the stored 2 is unchanged.
    EXPECT_EQ(g.fw.world->settings().getInt("DiffGOsceneData"), 2);
    EXPECT_NEAR(g.untilMenu(), 7, 0.05f);
}

// Successive lost games show the cut-scenes in turn, each running its timeline to the menu. A
// stored value outside 0..3 would choose none and leave every game on a black screen; it starts
// the rotation again instead.
TEST(GameOver, EachCutSceneRunsItsTimelineToTheMenuAndTheNextGameShowsTheNext) {
    struct Case {
        int stored;
        const char* line;
        float seconds;  // from the start of the cut-scene to the way back
        int next;
    };
    // A stored n from 0 to 3 plays cut-scene 4 - n and stores n + 1, with 3 wrapping to 0. So 1
    // plays cut-scene 3 and leaves 2, while 7 and -2 behave like 0.
    const Case cases[] = {{0, "startEndScene4", 35, 1},    {1, "startEndScene3", 30.5f, 2},
                          {2, "startEndScene2", 22.5f, 3}, {3, "startEndScene1", 25.9f, 0},
                          {7, "startEndScene4", 35, 1},    {-2, "startEndScene4", 35, 1}};
    for (const Case& c : cases) {
        Game g({{"DiffGOsceneData", c.stored}}, true);
        // The tally is shared by the worlds of all cases, so without this the count of 2 below
        // would include the calls of earlier rounds.
        day_test::callTally().clear();
        ASSERT_TRUE(g.untilUp(25));
        // Drops older lines so that the wait below ends on the line of this cut-scene.
        g.fw.world->log().clearRecent();
        g.days->daysCounter = 5;
        g.end->startRoutine(g.end->EndDay());
        g.fw.stepSeconds(7.0f);
        while (!g.logged(c.line) && g.fw.world->time().time < 60) g.fw.step();
        // The wait also ends at 60 s of world time, so the line has to be checked again. Since it
        // stops on the frame the line appears, untilMenu measures from the start of the cut-scene.
        ASSERT_TRUE(g.logged(c.line)) << c.stored;
        EXPECT_EQ(g.fw.world->settings().getInt("DiffGOsceneData"), c.next) << c.stored;
        EXPECT_NEAR(g.untilMenu(), c.seconds, 0.05f) << c.stored;
        // The end of day's interstitial, then the cut-scene's.
        EXPECT_EQ(day_test::callTally()["ShowInterstitial"], 2) << c.stored;
        EXPECT_EQ(g.fw.world->timeScale(), 1);
    }
}

TEST(GameOver, CutSceneOneRemovesTheRagdollAndShowsHexlaOverThePlayer) {
    // A stored 3 selects cut-scene 1.
    Game g({{"DiffGOsceneData", 3}});
    ASSERT_TRUE(g.untilUp(25));
    g.fw.world->createObject("HexlaRagdoll(Clone)");
    g.days->daysCounter = 5;
    g.end->startRoutine(g.end->EndDay());
    // The end of day is over at about 7 s, so the cut-scene has just begun here.
    g.fw.stepSeconds(7.1f);
    auto* dead = g.fw.get<game::GameOverCutscenes>("GameController");
    EXPECT_TRUE(dead->endSceneRunning);
    EXPECT_TRUE(g.active("EndSets/Cam1"));
    EXPECT_FALSE(g.active("BedView"));
    EXPECT_EQ(g.fw.path("HexlaParent")->transform().position(), (engine::Vec3{0, 0, -3}));
    // The ragdoll is given one more step to leave the world.
    g.fw.step();
    EXPECT_EQ(g.fw.find("HexlaRagdoll(Clone)"), nullptr);
    g.fw.stepSeconds(1.8f);  // the hit at 0.9 s shows its overlay 0.8 s later
    EXPECT_TRUE(g.active("HUD/BloodHit"));
    // This is about 18 s into the cut-scene, well before its way back to the menu at 25.9 s.
    g.fw.stepSeconds(16);
    EXPECT_TRUE(g.active("EndSets/HexlaOver"));
}

TEST(GameOver, NightmareShowsTheNightmareTrapInCutSceneFour) {
    Game g({{"NightMareOnOff", 1}});
    // Calls the cut-scene directly, because the choice of trap depends on the nightmare option and
    // not on how the game was lost.
    g.fw.get<game::GameOverCutscenes>("GameController")->startEndScene4();
    g.fw.step(2);
    EXPECT_TRUE(g.active("GameOverScene4/TrapNM"));
    EXPECT_FALSE(g.active("GameOverScene4/Trap"));
}

// ---- the set-up of a game

TEST(SetUp, TheItemLayoutRotatesThroughTheStore) {
    struct Case {
        int stored;
        int layout;  // 0: drawn
        int next;    // 0: the drawn number
    };
    // Stored 1 to 5 are used as they stand and move on by one, 5 wrapping to 1. Anything else,
    // here 0, 9 and -1, makes the game draw a layout.
    const Case cases[] = {{1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}, {5, 5, 1}, {0, 0, 0}, {9, 0, 0}, {-1, 0, 0}};
    const char* firstOf[] = {"", "Layouts/L1a", "Layouts/L2a", "Layouts/L3a", "Layouts/L4a", "Layouts/L5a"};
    for (const Case& c : cases) {
        Game g({{"randomNR", c.stored}});
        // A drawn layout cannot be known beforehand, so it is read back from the controller and
        // checked for its range first, since it is compared with the layout objects next.
        int layout = c.layout ? c.layout : static_cast<int>(g.days->RandomNR);
        ASSERT_GE(layout, 1) << c.stored;
        ASSERT_LE(layout, 5) << c.stored;
        // Exactly one of the five layouts may be active.
        for (int n = 1; n <= 5; ++n) EXPECT_EQ(g.active(firstOf[n]), n == layout) << c.stored << " " << n;
        EXPECT_EQ(g.fw.world->settings().getInt("randomNR"), c.next ? c.next : layout) << c.stored;
        if (layout == 5) {
            EXPECT_TRUE(g.active("Layouts/L5b"));
        }
        if (layout == 1) {
            EXPECT_TRUE(g.active("Layouts/L1b"));
        }
    }
    // A drawn layout is stored, so the next game uses it again and then moves on.
    Game drawn({{"randomNR", 0}});
    int n = drawn.fw.world->settings().getInt("randomNR");
    Game second({{"randomNR", n}});
    // For example, a drawn 3 leaves 4 after the second game, and a drawn 5 leaves 1.
    EXPECT_EQ(second.fw.world->settings().getInt("randomNR"), n % 5 + 1);
}

TEST(SetUp, DifficultyChoosesTheSetPieces) {
    struct Case {
        int diff;
        bool floor, floorExtreme, picture, message;
    };
    // Difficulty 3 alone has the extreme floor and 4 alone the practice message; 8 stands for a
    // value outside the known ones and shows none of the pieces.
    for (Case c :
         {Case{0, true, false, true, false}, Case{1, false, false, true, false}, Case{2, true, false, false, false},
          Case{3, false, true, false, false}, Case{4, true, false, true, true}, Case{8, false, false, false, false}}) {
        Game g({{"DiffData", c.diff}});
        EXPECT_EQ(g.active("CreakingFloor"), c.floor) << c.diff;
        EXPECT_EQ(g.active("CreakingFloorExtreme"), c.floorExtreme) << c.diff;
        EXPECT_EQ(g.active("Picture"), c.picture) << c.diff;
        EXPECT_EQ(g.active("HUD/PracticeMessage"), c.message) << c.diff;
        // The flags add up to the number of active places: one of the three where the picture
        // hangs, none elsewhere.
        int places = g.active("PiecePlace1") + g.active("PiecePlace2") + g.active("PiecePlace3");
        EXPECT_EQ(places, c.picture ? 1 : 0) << c.diff;
        EXPECT_EQ(g.days->daysCounter, 1);
    }
}

TEST(SetUp, FogFarClipMusicAndNightmareFollowTheStoredOptions) {
    struct Case {
        std::map<std::string, int> settings;
        bool fog;
        float farClip;
        bool music, musicNightmare, nightmareProps;
    };
    // The rows build on each other: fogOnOff shortens the view from 35 to 18 on top of the extreme
    // fog, nightmare swaps one music for the other, and a stored musikOnOff of 1 means silence.
    const Case cases[] = {
        {{}, false, 35, true, false, false},
        {{{"DiffData", 3}, {"fogOnExtreme", 1}}, true, 35, true, false, false},
        {{{"DiffData", 3}, {"fogOnExtreme", 1}, {"fogOnOff", 1}}, true, 18, true, false, false},
        {{{"NightMareOnOff", 1}}, false, 35, false, true, true},
        {{{"NightMareOnOff", 1}, {"musikOnOff", 1}}, false, 35, false, false, true},
    };
    for (const Case& c : cases) {
        Game g(c.settings);
        EXPECT_EQ(g.fw.world->system<engine::RenderSystem>()->settings().fog, c.fog);
        auto* hexla = g.fw.get<game::EnemyAIHexla>("HexlaParent");
        ASSERT_TRUE(g.untilUp(25));
        EXPECT_FALSE(hexla->enabled());  // Hexla comes after the stick's fade
        g.fw.stepSeconds(1.1f);
        EXPECT_TRUE(hexla->enabled());
        EXPECT_FLOAT_EQ(g.fw.get<engine::Camera>("Player/Main Camera")->farClip, c.farClip);
        EXPECT_EQ(g.active("Music"), c.music);
        EXPECT_EQ(g.active("MusicNightmare"), c.musicNightmare);
        EXPECT_EQ(g.active("Rats"), c.nightmareProps);
        EXPECT_EQ(g.active("BloodHanging"), c.nightmareProps);
        EXPECT_TRUE(g.active("HUD/Crosshair"));
        EXPECT_FALSE(g.active("HUD/AllBedButtons"));  // the first morning leaves the bed buttons
    }
}

TEST(SetUp, PracticeShowsTheNoticeAndAnAdOnItsTimer) {
    Game g({{"DiffData", 4}}, true);
    // Together with the next 0.2 s this brackets the notice at 30 s.
    g.fw.stepSeconds(29.9f);
    EXPECT_FALSE(g.active("HUD/NotifUser"));
    g.fw.stepSeconds(0.2f);
    EXPECT_TRUE(g.active("HUD/NotifUser"));
    // Counted while the notice is up, so the ad that follows it shows as exactly one more.
    int shown = g.fw.hubCalls["ShowInterstitial"];
    g.fw.stepSeconds(11);
    EXPECT_FALSE(g.active("HUD/NotifUser"));
    EXPECT_EQ(g.fw.hubCalls["ShowInterstitial"], shown + 1);
    EXPECT_TRUE(g.logged("Ads in Practice Mode"));
    // About 71 s into the game the notice is up a second time, which shows that the timer repeats.
    g.fw.stepSeconds(30);
    EXPECT_TRUE(g.active("HUD/NotifUser"));
}

}  // namespace
