// A whole game in the house, headless: from the first morning the player stands still where
// Hexla is walking to; she finds and catches them; the next day begins in bed; and so on until
// the last day is lost, the game-over cut-scene plays and the menu is loaded. The trace shows
// every day's start (the watched day counter) and the change of scene.
//
// Left where they wake, a still player may not be found for many minutes of her random patrol;
// so once her brain runs, the player is put on her way: a few metres ahead of her, on a floor she
// can see (put again if she has not caught them 20 s later).

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/runtime.h"
#include "app/watch.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/services/settings.h"
#include "game/day/CaptureSequences.h"
#include "game/day/DayController.h"
#include "game/day/EndOfDay.h"
#include "game/hexla/EnemyAIHexla.h"
#include "tests/support/fields.h"

using namespace engine;

namespace {

struct WholeGame : ::testing::Test {
    app::Runtime rt;
    app::Watches watches;
    std::vector<nlohmann::json> trace;
    void SetUp() override {
        std::string settings = ::testing::TempDir() + std::to_string(::getpid()) + "-whole-game-settings.json";
        std::remove(settings.c_str());  // a first game: nothing stored yet
        std::string error;
        ASSERT_TRUE(rt.init(FIVEDAYS_ASSETS_DIR, 7, settings, error)) << error;
        w().trace().setSink([this](const nlohmann::json& e) { trace.push_back(e); });
        // The debug lines go into the trace, as in `fivedays sim`.
        w().log().addSink([this](std::string_view t) { w().trace().emit("log", {{"text", t}}); });
        watches.add("GameController.startNewDay.daysCounter");
        watches.add("Player");
        ASSERT_TRUE(w().loadSceneNow("Scene"));
        for (auto& e : rt.project.lastErrors()) ADD_FAILURE() << e;
        watches.attach(w());
    }
    World& w() { return *rt.world; }
    template <class T>
    T* get(const char* path) {
        GameObject* o = w().findPath(path);
        return o ? o->getComponent<T>() : nullptr;
    }
};

// A point `ahead` metres in front of Hexla, on a floor at her feet' level, that her eye sees
// unobstructed; false when there is none (a wall, a stair, a door in the way).
bool pointAhead(World& w, GameObject& hexla, float ahead, Vec3& out) {
    auto* physics = w.system<PhysicsWorld>();
    GameObject* eye = w.findPath("HexlaParent/hexlaEye");
    if (!physics || !eye) return false;
    const uint32_t notHexlaOrPlayer = ~((1u << 9) | (1u << 10));
    Vec3 fwd = hexla.transform().forward();
    fwd.y = 0;
    if (magnitude(fwd) < 1e-3f) return false;
    Vec3 at = hexla.transform().position() + normalizeSafe(fwd) * ahead;
    RaycastHit floor, wall;
    if (!physics->raycast(at + Vec3(0, 0.6f, 0), -kUp, floor, 1.2f, notHexlaOrPlayer)) return false;
    if (physics->linecast(eye->transform().position(), floor.point + Vec3(0, 0.3f, 0), wall, notHexlaOrPlayer))
        return false;
    // Room for the player's capsule above the floor.
    if (physics->raycast(floor.point + Vec3(0, 0.1f, 0), kUp, wall, 2.8f, notHexlaOrPlayer)) return false;
    out = floor.point;
    return true;
}

}  // namespace

TEST_F(WholeGame, FiveDaysCaughtByHexlaThenTheCutSceneAndTheMenu) {
    // A coarse frame keeps the run short; the physics steps stay at 0.02 s.
    const float dt = 0.1f;
    const double limit = 900;  // game seconds

    GameObject* player = w().findPath("Player");
    GameObject* bed = w().findPath("BedView");
    ASSERT_TRUE(player && bed);
    EXPECT_FALSE(player->activeSelf());  // the game starts with the player in bed
    const Vec3 startPos = w().findPath("PlayerStartPos")->transform().position();

    struct Morning {
        int day;
        double time;
        Vec3 at;
    };
    std::vector<Morning> getUps;
    int catches = 0;
    bool wasActive = false, wasEnding = false;
    double placedAt = -1;

    auto wall0 = std::chrono::steady_clock::now();
    watches.check(w());
    while (w().time().time < limit && w().sceneName() == "Scene") {
        w().step(dt);
        watches.check(w());
        if (w().sceneName() != "Scene") break;
        auto* days = get<game::DayController>("GameController");
        auto* ending = get<game::EndOfDay>("GameController");
        auto* brain = get<game::EnemyAIHexla>("HexlaParent");
        ASSERT_TRUE(days && ending && brain);

        bool active = player->activeSelf();
        if (active && !wasActive) {
            EXPECT_FALSE(bed->activeSelf()) << "the bed view is handed over at the get-up";
            getUps.push_back({static_cast<int>(days->daysCounter), w().time().time, player->transform().position()});
            placedAt = -1;
        }
        wasActive = active;
        if (ending->enDayStart && !wasEnding) ++catches;
        wasEnding = ending->enDayStart;

        // Stand on her way once her brain runs.
        const double now = w().time().time;
        Vec3 spot;
        if (active && brain->enabled() && !testing_support::field<bool>(*brain, "playerGetCaught") &&
            !ending->enDayStart && (placedAt < 0 || now - placedAt > 20) &&
            pointAhead(w(), brain->gameObject(), 3.0f, spot)) {
            player->transform().setPosition(spot);
            placedAt = now;
        }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    double game = w().time().time;

    ASSERT_EQ(w().sceneName(), "Menu") << "still in the house after " << game << " s of game time";
    EXPECT_EQ(catches, 5);
    ASSERT_EQ(getUps.size(), 5u);
    for (size_t i = 0; i < getUps.size(); ++i) {
        SCOPED_TRACE("day " + std::to_string(i + 1));
        EXPECT_EQ(getUps[i].day, static_cast<int>(i) + 1);
        // Every day after the first begins in bed: the end of day has put the player at the start.
        if (i > 0) {
            EXPECT_LT(distance(getUps[i].at, startPos), 0.5f);
        }
    }
    EXPECT_NEAR(getUps[0].time, 20.3, 1.0);  // the first get-up: 5 + 1 + 2 + 1 + 11 s and the stick

    // The trace: the day counter at each morning, 1 to 5, then 6 which is the game over (no
    // picture pieces), the cut-scene of a first game (the push into the bear trap), and the menu.
    std::vector<int> counter;
    bool cutScene = false, menu = false;
    double cutSceneAt = 0, menuAt = 0;
    for (auto& e : trace) {
        // (With the house gone the watched field reads null.)
        if (e["kind"] == "watch" && e["path"] == "GameController.startNewDay.daysCounter" && e["value"].is_number()) {
            counter.push_back(static_cast<int>(e["value"].get<double>()));
        }
        if (e["kind"] == "log" && e["text"] == "startEndScene4") cutScene = true, cutSceneAt = e["time"].get<double>();
        if (e["kind"] == "scene" && e["name"] == "Menu") menu = true, menuAt = e["time"].get<double>();
    }
    EXPECT_EQ(counter, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    // Each of the first four days ends with an interstitial of the scripted network (the store
    // has no choice yet, so Pelmo): it is shown, closes by itself 3 s later, and the next
    // morning goes on after it.
    std::vector<double> shows, closes;
    for (auto& e : trace) {
        if (e["kind"] != "log") continue;
        if (e["text"] == "EndDay gameOver show") shows.push_back(e["time"].get<double>());
        if (e["text"] == "AdsManager interstitial CLosed") closes.push_back(e["time"].get<double>());
    }
    ASSERT_GE(shows.size(), 4u);
    ASSERT_GE(closes.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE("end of day " + std::to_string(i + 1));
        EXPECT_NEAR(closes[i] - shows[i], 3.0, 0.25);
        EXPECT_GT(getUps[i + 1].time, closes[i]);
    }
    EXPECT_TRUE(cutScene);
    EXPECT_TRUE(menu);
    EXPECT_NEAR(menuAt - cutSceneAt, 35.0, 0.5);             // the bear-trap cut-scene's timeline, then the menu
    EXPECT_EQ(w().settings().getInt("DiffGOsceneData"), 1);  // the next game shows the next cut-scene
    // The game over left through the game controller's way back to the menu, which notes the return.
    EXPECT_EQ(w().settings().getInt("PlayOnline"), 1);

    std::printf("[ whole game ] %.1f s of game time in %.2f s of wall time: %.0f to 1\n", game, wall, game / wall);
    RecordProperty("game_seconds", std::to_string(game));
    RecordProperty("wall_seconds", std::to_string(wall));
}
