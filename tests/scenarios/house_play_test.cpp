// The house played headless through `fivedays sim` and read from its trace: each built behaviour
// happens in play, with the house's own wiring.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/runtime.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/day/EndOfDay.h"
#include "game/player/FirstPersonController.h"
#include "support/house_start.h"
#include "support/run_command.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// One run of the house in a scratch folder: its settings, input script and trace.
struct HouseRun {
    fs::path dir;
    std::vector<json> events;
    std::string output;
    int code = -1;

    explicit HouseRun(const std::string& tag) {
        dir = fs::temp_directory_path() / ("fivedays-house-" + std::to_string(::getpid()) + "-" + tag);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~HouseRun() { fs::remove_all(dir); }
    void settings(const json& values) { std::ofstream(dir / "settings.json") << values.dump(); }
    void input(const std::vector<json>& actions) {
        std::ofstream f(dir / "input.jsonl");
        for (auto& a : actions) f << a.dump() << "\n";
    }
    void sim(const std::string& args) {
        std::string line = "sim --scene Scene " + args + " --trace " + (dir / "trace.jsonl").string() + " --settings " +
                           (dir / "settings.json").string();
        if (fs::exists(dir / "input.jsonl")) line += " --input " + (dir / "input.jsonl").string();
        auto r = testing_support::runFivedays(line);
        code = r.code;
        output = r.output;
        std::ifstream in(dir / "trace.jsonl");
        std::string l;
        while (std::getline(in, l)) events.push_back(json::parse(l));
    }
    // The first time a sound of `clip` started; -1 when none did.
    double soundStart(const std::string& clip) const {
        for (auto& e : events)
            if (e["kind"] == "sound" && e.value("event", "") == "start" && e.value("clip", "") == clip)
                return e["time"];
        return -1;
    }
    // Every value a watched path took, in order, with its time.
    std::vector<std::pair<double, json>> watched(const std::string& path) const {
        std::vector<std::pair<double, json>> v;
        for (auto& e : events)
            if (e["kind"] == "watch" && e["path"] == path) v.push_back({e["time"].get<double>(), e["value"]});
        return v;
    }
    std::string drive() const {
        std::string last;
        for (auto& e : events)
            if (e["kind"] == "drive") last = e["state"];
        return last;
    }
};

}  // namespace

TEST(HousePlay, HexlasCatchPlaysTheCaughtSoundAndThenHerBlow) {
    // Up at once with her brain on, the player walks straight at her: she sees, hunts and catches.
    HouseRun r("catch");
    r.sim(
        "--awake --enable HexlaParent.EnemyAIHexla --drive-to HexlaParent --seconds 40 "
        "--watch HexlaParent.EnemyAIHexla.playerGetCaught");
    ASSERT_EQ(r.code, 0) << r.output;
    auto caught = r.watched("HexlaParent.EnemyAIHexla.playerGetCaught");
    ASSERT_GE(caught.size(), 2u) << r.output;
    double at = caught[1].first;
    EXPECT_TRUE(caught[1].second.get<bool>());
    EXPECT_NEAR(r.soundStart("PCaught"), at, 0.05);          // the capture's sound, at once
    EXPECT_NEAR(r.soundStart("playerHit"), at + 0.6, 0.05);  // her blow lands 0.6 s later
}

// Up at once (--awake), the day is the first all the same: her catch ends it, and the next morning
// follows as in a game, the player back on their feet and her brain on again.
TEST(HousePlay, AwakeTheCaptureIsFollowedByTheNextMorning) {
    HouseRun r("awake-morning");
    r.sim(
        "--awake --enable HexlaParent.EnemyAIHexla --drive-to HexlaParent --seconds 60 --dt 1/30 "
        "--watch GameController.startNewDay.daysCounter --watch Player "
        "--watch HexlaParent.EnemyAIHexla.playerGetCaught");
    ASSERT_EQ(r.code, 0) << r.output;
    auto days = r.watched("GameController.startNewDay.daysCounter");
    ASSERT_EQ(days.size(), 2u) << r.output;
    EXPECT_FLOAT_EQ(days[0].second.get<float>(), 1);
    EXPECT_FLOAT_EQ(days[1].second.get<float>(), 2);
    std::vector<std::pair<double, bool>> up;
    for (auto& e : r.events)
        if (e["kind"] == "active" && e["object"] == "Player") up.push_back({e["time"], e["active"]});
    ASSERT_EQ(up.size(), 3u) << r.output;  // up at once, in bed after the capture, up the next morning
    EXPECT_TRUE(up[2].second);
    EXPECT_GT(up[2].first, days[1].first);
    auto caught = r.watched("HexlaParent.EnemyAIHexla.playerGetCaught");
    ASSERT_GE(caught.size(), 3u) << r.output;
    EXPECT_FALSE(caught.back().second.get<bool>()) << "the end of the day cleared the capture";
}

TEST(HousePlay, CrouchingShrinksHerSightRange) {
    HouseRun r("crouch");
    r.input({{{"time", 1.0}, {"action", "click"}, {"object", "HUD/CrouchButtonParent/PlayerHukarSigButton"}},
             {{"time", 2.0}, {"action", "click"}, {"object", "HUD/CrouchButtonParent/PlayerHukarSigButton"}}});
    r.sim("--awake --seconds 3 --watch HexlaParent/hexlaEye.EnemyEye.seeRange");
    ASSERT_EQ(r.code, 0) << r.output;
    std::vector<float> ranges;
    for (auto& [t, v] : r.watched("HexlaParent/hexlaEye.EnemyEye.seeRange")) ranges.push_back(v.get<float>());
    // Normal difficulty: squared 700 standing, 500 crouched, and back when the player stands.
    ASSERT_GE(ranges.size(), 3u) << r.output;
    EXPECT_FLOAT_EQ(ranges[ranges.size() - 3], 700);
    EXPECT_FLOAT_EQ(ranges[ranges.size() - 2], 500);
    EXPECT_FLOAT_EQ(ranges.back(), 700);
}

TEST(HousePlay, TheMorningVoicePlaysInBedAndTheControlsWaitForTheGetUp) {
    // Pressed in bed, the crouch button and the stick do nothing; after the get-up they work.
    HouseRun r("morning");
    r.input({{{"time", 4.0}, {"action", "click"}, {"object", "HUD/CrouchButtonParent/PlayerHukarSigButton"}},
             {{"time", 5.0}, {"action", "touch_down"}, {"finger", 1}, {"x", 200}, {"y", 200}},
             {{"time", 5.2}, {"action", "touch_move"}, {"finger", 1}, {"x", 200}, {"y", 300}},
             {{"time", 6.0}, {"action", "touch_up"}, {"finger", 1}, {"x", 200}, {"y", 300}},
             {{"time", 24.0}, {"action", "click"}, {"object", "HUD/CrouchButtonParent/PlayerHukarSigButton"}}});
    r.sim(
        "--seconds 25 --watch HUD/CrouchButtonParent/PlayerHukarSigButton.playerCrawl.PlayerHukarSig "
        "--watch Player.Transform.position --watch Player");
    ASSERT_EQ(r.code, 0) << r.output;
    double voice = r.soundStart("morningVoice");
    EXPECT_GE(voice, 4.9);  // five seconds into the first morning
    EXPECT_LT(voice, 5.2);
    auto crouched = r.watched("HUD/CrouchButtonParent/PlayerHukarSigButton.playerCrawl.PlayerHukarSig");
    ASSERT_EQ(crouched.size(), 2u) << r.output;  // false from the start, true only after the get-up
    EXPECT_GT(crouched[1].first, 23.9);
    EXPECT_TRUE(crouched[1].second.get<bool>());
    double up = -1;
    for (auto& e : r.events)
        if (e["kind"] == "active" && e["object"] == "Player" && e["active"] == true) up = e["time"];
    ASSERT_GT(up, 15);
    // The player did not move before or at the get-up.
    auto moves = r.watched("Player.Transform.position");
    for (auto& [t, v] : moves) {
        if (t < up + 0.5) {
            EXPECT_NEAR(v[2].get<float>(), moves.front().second[2].get<float>(), 0.01f) << t;
        }
    }
}

TEST(HousePlay, WalkingOutOfTheFrontDoorCrossFadesTheAmbience) {
    HouseRun r("ambience");
    // The front door stands open here, its planks and locks gone, as at the end of a game.
    r.sim(
        "--awake --seconds 30 --drive-to \"8,0,-3\" --disable House/GroundFloor/FrontDoor "
        "--disable Targets/FrontDoorLocks --watch AmbienceInside.AudioSource.volume "
        "--watch AmbienceOutside.AudioSource.volume");
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.drive(), "arrived") << r.output;
    auto inside = r.watched("AmbienceInside.AudioSource.volume");
    auto outside = r.watched("AmbienceOutside.AudioSource.volume");
    ASSERT_FALSE(inside.empty());
    ASSERT_FALSE(outside.empty());
    // The house's loop came in at the start, silent outside; at the door they swap.
    EXPECT_FLOAT_EQ(outside.front().second.get<float>(), 0);
    double inPeak = 0;
    for (auto& [t, v] : inside) inPeak = std::max(inPeak, v.get<double>());
    EXPECT_NEAR(inPeak, 0.1, 1e-4);
    EXPECT_NEAR(inside.back().second.get<float>(), 0, 1e-4);
    EXPECT_NEAR(outside.back().second.get<float>(), 0.1, 1e-4);
}

TEST(HousePlay, ALongFallIntoTheWellEndsTheDay) {
    // The player, up at once, steps off the well's fallen parapet into the shaft: the mouth's
    // zone arms the fall clock, the landing 14 m down is deadly, and the end of the day puts the
    // player back in bed (the runner shows the same walk with --drive-to and an input script).
    app::Runtime rt;
    std::string error;
    ASSERT_TRUE(rt.init(FIVEDAYS_ASSETS_DIR, 1,
                        ::testing::TempDir() + std::to_string(::getpid()) + "-well-settings.json", error))
        << error;
    engine::World& w = *rt.world;
    ASSERT_TRUE(w.loadSceneNow("Scene"));
    testing_support::getUpAtOnce(w);
    engine::GameObject* player = w.find("Player");
    auto* fps = player->getComponent<game::FirstPersonController>();
    auto* end = w.find("GameController")->getComponent<game::EndOfDay>();
    w.step(1.0f / 60);
    player->transform().setPosition({-3.0f, 0.3f, -6.0f});  // over the shaft
    engine::GameObject* overlay = w.findPath("HUD/BloodStuck");
    ASSERT_NE(overlay, nullptr);
    double armed = -1, ended = -1, inBed = -1;
    bool stuckOverlay = false;
    for (int i = 0; i < 60 * 12 && inBed < 0; ++i) {
        w.step(1.0f / 60);
        double t = w.time().time;
        if (armed < 0 && fps->fallTimerStarted) armed = t;
        if (ended < 0 && end->enDayStart) ended = t;
        if (ended >= 0 && !player->activeSelf()) inBed = t;
        stuckOverlay = stuckOverlay || overlay->activeSelf();
    }
    EXPECT_TRUE(stuckOverlay);  // the fall's capture sequence showed the stuck overlay
    EXPECT_GE(armed, 0) << "the well's mouth did not arm the fall clock";
    EXPECT_GT(ended, armed) << "the landing did not end the day";
    EXPECT_GT(inBed, ended);
}

TEST(HousePlay, TheWorldsFogAndFarClipFollowTheStoredFogSetting) {
    HouseRun r("fog");
    r.settings({{"fogOnOff", 1}});
    r.sim("--seconds 24 --watch world.fog --watch world.farClip --watch world.timeScale");
    ASSERT_EQ(r.code, 0) << r.output;
    auto fog = r.watched("world.fog");
    ASSERT_FALSE(fog.empty());
    EXPECT_TRUE(fog.back().second.get<bool>());
    auto far = r.watched("world.farClip");
    ASSERT_FALSE(far.empty());
    EXPECT_FLOAT_EQ(far.back().second.get<float>(), 18);  // the player's camera after the get-up
    EXPECT_FLOAT_EQ(r.watched("world.timeScale").front().second.get<float>(), 1);
}
