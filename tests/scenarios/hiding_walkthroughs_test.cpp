// The hiding places, the window and the yard played in the house as shipped, from the
// walkthroughs kept in the project, with Hexla on where she answers them: a player hidden from
// her while she hunts is lost and left, one she saw hiding is found and the day ends, and the
// climb through the window takes the player onto the yard's gravel to the well and back, the
// ambience changing at the window.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "support/walkthrough_play.h"

using testing_support::fileOf;
using testing_support::firstAt;
using testing_support::Played;
using testing_support::playedThrough;
using testing_support::shipped;
using testing_support::valueAt;

namespace {

Played play(const char* name) { return testing_support::play(shipped(name), std::string("hiding-") + name); }

bool ever(const Played& r, const std::string& path, const nlohmann::json& value) {
    return firstAt(r, path, value) >= 0;
}

// When the step numbered `index` (from 1) was done.
double doneAt(const Played& r, int index) {
    for (auto& e : r.trace)
        if (e["kind"] == "step" && e["state"] == "done" && e["index"] == index) return e["time"];
    ADD_FAILURE() << "step " << index << " never done";
    return 0;
}

constexpr const char* kCaught = "HexlaParent.EnemyAIHexla.playerGetCaught";
constexpr const char* kHunts = "HexlaParent.EnemyAIHexla.huntPlayer";
constexpr const char* kDay = "GameController.startNewDay.daysCounter";

}  // namespace

TEST(HidingWalkthroughs, SheLosesAPlayerHiddenWhileSheHuntsAndFindsOneSheSawHiding) {
    struct Row {
        const char* file;
        bool found;  // she finds the player there: the capture, then the next morning
    } rows[] = {
        {"hide_bed.json", false},      {"hide_coffin.json", false},   {"hide_wardrobe.json", false},
        {"hide_bed_found.json", true}, {"hide_car_found.json", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        Played r = play(row.file);
        ASSERT_TRUE(playedThrough(r, row.file));
        EXPECT_TRUE(ever(r, kHunts, true)) << "she hunted the player";
        // Found under the bed or in the car, the day ends by the hiding place's own end, not by
        // her catch in the open; a player she lost is never caught and the day goes on.
        if (!row.found) {
            EXPECT_FALSE(ever(r, kCaught, true));
        }
        EXPECT_EQ(ever(r, kDay, 2), row.found);
        if (!row.found) continue;
        // Where she finds the player she stands at the place 3 s first: her clock there runs
        // from 0 and is set back as she looks under the bed or pulls the player out.
        double from = -1, to = -1, most = 0;
        for (auto& e : r.trace) {
            if (e["kind"] != "watch" || e["path"] != "HexlaParent.EnemyAIHexla.timerBed" || to >= 0) continue;
            double v = e["value"].get<double>(), t = e["time"].get<double>();
            if (v > 0 && from < 0) from = t - v;
            if (from >= 0 && v == 0) to = t;
            most = std::max(most, v);
        }
        ASSERT_GE(from, 0) << "she stood at the place";
        EXPECT_NEAR(to - from, 3.0, 0.1);
        EXPECT_NEAR(most, 3.0, 0.05);
    }
}

TEST(HidingWalkthroughs, OutThroughTheWindowToTheWellOnGravelAndBackWithTheAmbienceChanging) {
    const char* name = "window_well.json";
    Played r = play(name);
    ASSERT_TRUE(playedThrough(r, name));
    const std::string inside = "AmbienceInside.AudioSource.volume", outside = "AmbienceOutside.AudioSource.volume";
    const std::string grus = "Player/Body/CameraShakeAnim/Main Camera.Footsteps.walkGrus";
    double out = doneAt(r, 8), in = doneAt(r, static_cast<int>(fileOf(name)["steps"].size())), cranked = doneAt(r, 15);
    // In the house: the house's ambience, wooden floors.
    EXPECT_GT(valueAt(r, inside, out - 3).get<double>(), 0.05);
    EXPECT_LT(valueAt(r, outside, out - 3).get<double>(), 0.01);
    EXPECT_EQ(valueAt(r, grus, out - 3), false);
    // In the yard, at the well: the yard's ambience, and gravel underfoot.
    EXPECT_LT(valueAt(r, inside, cranked).get<double>(), 0.01);
    EXPECT_GT(valueAt(r, outside, cranked).get<double>(), 0.05);
    EXPECT_EQ(valueAt(r, grus, cranked), true);
    EXPECT_EQ(valueAt(r, "Targets/WellCrank.playerVevar.noMoreVev", cranked), true) << "the bucket is up";
    // Back in: the house's ambience again.
    EXPECT_GT(valueAt(r, inside, in + 1e-3).get<double>(), valueAt(r, outside, in + 1e-3).get<double>());
}

// The careful way out by the front door on Normal, Hexla on from the first morning: each time
// she comes to a noise the player is out of her sight (the cellar's coffin, the yard, a bed) and
// she searches and goes; she never sees the player hide nor chases them, every lock opens, then
// the door, the ending and the menu.
TEST(HidingWalkthroughs, ACarefulPlayerWinsByTheFrontDoorWhileSheRoamsTheHouse) {
    const char* name = "front_door_careful.json";
    Played r = play(name);
    ASSERT_TRUE(playedThrough(r, name));
    const std::string lock = "GameController.CheckExitDoor.";
    int waypoints = 0, searches = 0, hidden = 0;
    double endAt = -1, menuAt = -1, lastLockAt = -1, doorAt = -1;
    for (auto& e : r.trace) {
        if (e["kind"] == "scene" && e["name"] == "EndScene" && endAt < 0) endAt = e["time"];
        if (e["kind"] == "scene" && e["name"] == "Menu") menuAt = e["time"];
        if (e["kind"] == "sound" && e["event"] == "start" && e["clip"] == "exitDoorOpen") doorAt = e["time"];
    }
    for (auto& e : r.trace) {
        // Out of her sight after the first morning: in a hiding place, or climbing the window.
        if (e["kind"] == "active" && e["object"] == "Player" && e["active"] == false && e["time"].get<double>() > 25 &&
            e["time"].get<double>() < endAt - 1)
            ++hidden;
        if (e["kind"] != "watch") continue;
        const std::string path = e["path"];
        const nlohmann::json& v = e["value"];
        if (path == "HexlaParent.EnemyAIHexla.target" && v.is_string() &&
            v.get<std::string>().rfind("Waypoints/", 0) == 0)
            ++waypoints;
        if (path == "HexlaParent.EnemyAIHexla.HexlaSearching" && v == true) ++searches;
        if (path.rfind(lock, 0) == 0 && v == true) lastLockAt = std::max(lastLockAt, e["time"].get<double>());
    }
    for (const char* l : {"lampa1ok", "lampa2ok", "planka1Bort", "planka2Bort", "hangLockBort", "DpadlockBort"})
        EXPECT_TRUE(ever(r, lock + l, true)) << l;
    EXPECT_GE(waypoints, 8) << "she walked her rounds from the first morning";
    EXPECT_GE(searches, 2) << "she came to the noises (the pliers, the planks) and searched";
    EXPECT_GE(hidden, 4) << "the coffin, out of the window and in, the bed";
    EXPECT_TRUE(ever(r, "Player/Body/CameraShakeAnim/Main Camera/DoorRay.openDoors.canJumpIn", true)) << "in the yard";
    EXPECT_FALSE(ever(r, kHunts, true)) << "she never chased the player";
    EXPECT_FALSE(ever(r, kCaught, true));
    EXPECT_FALSE(ever(r, kDay, 2));
    ASSERT_GT(doorAt, lastLockAt) << "the door opened once every lock was off";
    EXPECT_NEAR(endAt - doorAt, 5.0, 0.05);
    EXPECT_NEAR(menuAt - endAt, 17.0, 0.05) << "the plain ending";
}
