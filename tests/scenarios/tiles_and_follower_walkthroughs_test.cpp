// The sliding tiles of the upper corridor put back in order from their walkthrough, and the
// follower figure in its own scene: its rounds through the shut door, the bats' zone that sets it
// on the player and its strike, the teleport zones that send it away while it does not know where
// the player is (and leave it be while it does), and the zone that sends it away when it walks in.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/walkthrough_play.h"

using nlohmann::json;
using testing_support::Played;
using testing_support::Sample;
using testing_support::soundStarts;
using testing_support::valueAt;
using testing_support::watched;

namespace {

// Plays a walkthrough of assets/walkthroughs/ in a scene, every step of which must be done and
// none failed.
Played play(const std::string& scene, const char* name) {
    Played r = testing_support::play(testing_support::shipped(name), std::string("tiles-follower-") + name, {}, scene);
    testing_support::playedThrough(r, name);
    return r;
}

// The times an object was switched on (or off).
std::vector<double> switched(const Played& r, const std::string& object, bool on) {
    std::vector<double> out;
    for (auto& s : watched(r, object))
        if (s.value == on) out.push_back(s.time);
    return out;
}

std::vector<double> clipStarts(const Played& r, const std::string& object, const std::string& clip) {
    std::vector<double> out;
    for (auto& e : r.trace)
        if (e["kind"] == "clip" && e["object"] == object && e["clip"] == clip) out.push_back(e["time"]);
    return out;
}

double flat(const json& a, const json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(), a[2].get<double>() - b[2].get<double>());
}

// The time the step noted `note` was done, or -1.
double doneAt(const Played& r, const std::string& note) {
    for (auto& e : r.trace)
        if (e["kind"] == "step" && e["state"] == "done" &&
            e["step"].get<std::string>().find("(" + note + ")") != std::string::npos)
            return e["time"];
    return -1;
}

constexpr double kWallX = 20;  // between the follower scene's two rooms

}  // namespace

TEST(TileWalkthrough, TheTilesAreTappedBackIntoOrder) {
    auto r = play("Scene", "sliding_tiles.json");
    // Its last steps wait for each tile at its place in the picture; each tap slid one tile.
    size_t taps = 0, moves = 0;
    for (auto& e : r.trace) {
        taps += e["kind"] == "step" && e["state"] == "done" && e["step"].get<std::string>().rfind("tap ", 0) == 0;
        moves += e["kind"] == "log" && e["text"] == "Moving platta";
    }
    EXPECT_EQ(taps, 6u);
    EXPECT_EQ(moves, taps);
    EXPECT_EQ(soundStarts(r, "tileSlide"), taps);
}

TEST(FollowerWalkthroughs, ItWalksItsRoundsAndOpensTheShutDoorOnItsWay) {
    auto r = play("Follower", "follower_patrol.json");
    auto pos = watched(r, "Maniac.Transform.position");
    auto opened = clipStarts(r, "Door", "InnerdoorOpen");
    ASSERT_FALSE(opened.empty()) << "the door was never opened";
    ASSERT_FALSE(pos.empty());
    for (auto& s : pos) {
        if (s.time < opened[0]) {
            ASSERT_LT(s.value[0].get<double>(), kWallX) << "through the shut door at " << s.time;
        }
    }
    EXPECT_LT(flat(valueAt(pos, opened[0] - 0.8), valueAt(pos, opened[0])), 0.5)
        << "it stands before the door until it opens";
    bool through = false;
    for (auto& s : pos) through = through || (s.time > opened[0] && s.value[0].get<double>() > kWallX + 1);
    EXPECT_TRUE(through) << "it walks on through the door";

    // Near the waypoint it lingers 10 s, then takes one of the first seven.
    auto clock = watched(r, "Maniac.AIfollow.timerOnOff");
    auto target = watched(r, "Maniac.AIfollow.target");
    double arrived = -1;
    for (auto& s : clock)
        if (s.value == true && s.time > 0) arrived = arrived < 0 ? s.time : arrived;
    ASSERT_GT(arrived, opened[0]);
    ASSERT_GE(target.size(), 2u);
    const Sample& next = target.back();
    EXPECT_NE(next.value, target[target.size() - 2].value);
    EXPECT_NEAR(next.time - arrived, 10.0, 0.1);
    int n = std::stoi(next.value.get<std::string>().substr(3));
    EXPECT_TRUE(n >= 1 && n <= 7) << next.value;
}

TEST(FollowerWalkthroughs, TheBatsSetItOnThePlayerAndItStrikesAtCloseRange) {
    auto r = play("Follower", "follower_chase.json");
    auto told = watched(r, "Maniac.AIfollow.seePlayer");
    ASSERT_EQ(told.size(), 2u) << "unaware, then told once";
    const double t0 = told[1].time;
    // The bats fly for 2 s; the zone is spent.
    auto out = switched(r, "Bats", true), back = switched(r, "Bats", false);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NEAR(out[0], t0, 0.05);
    ASSERT_FALSE(back.empty());
    EXPECT_NEAR(back.back() - out[0], 2.0, 0.1);
    EXPECT_EQ(switched(r, "BatsZone", false).size(), 1u);

    // It runs at the player, breathing fast and crying out once, and strikes within reach.
    bool ran = false;
    for (auto& s : watched(r, "Maniac.NavMeshAgent.speed"))
        ran = ran || (s.time >= t0 && std::abs(s.value.get<double>() - 7.6) < 1e-4);
    EXPECT_TRUE(ran);
    EXPECT_EQ(soundStarts(r, "maniacBreathFast"), 1u);
    EXPECT_EQ(soundStarts(r, "maniacSeePlayer"), 1u);
    auto swing = clipStarts(r, "Maniac/Rig", "attack");
    auto hit = watched(r, "Maniac.AIfollow.startHittingPlayer");
    ASSERT_FALSE(swing.empty());
    ASSERT_GE(hit.size(), 2u);
    EXPECT_NEAR(hit[1].time - swing[0], 0.5, 0.05) << "the blow lands half a second into the swing";
    double reach = flat(valueAt(watched(r, "Maniac.Transform.position"), swing[0]),
                        valueAt(watched(r, "Player.Transform.position"), swing[0]));
    EXPECT_LT(reach, 4.0);
}

TEST(FollowerWalkthroughs, TheTeleportZoneSendsItAwayWhileItDoesNotKnowWhereThePlayerIs) {
    auto r = play("Follower", "follower_teleport.json");
    auto off = switched(r, "Maniac", false), on = switched(r, "Maniac", true);
    ASSERT_EQ(off.size(), 1u);
    ASSERT_FALSE(on.empty());
    EXPECT_DOUBLE_EQ(on.back(), off[0]) << "off and on again in one step";
    auto pos = watched(r, "Maniac.Transform.position");
    EXPECT_LT(valueAt(pos, off[0] - 0.05)[0].get<double>(), kWallX) << "from the west room";
    EXPECT_LT(flat(valueAt(pos, off[0] + 0.05), json::array({36, 0, 27})), 0.3) << "at the teleport point";
    EXPECT_EQ(watched(r, "Maniac.AIfollow.seePlayer").size(), 1u) << "it never knew";
}

TEST(FollowerWalkthroughs, TheSecondTeleportZoneSendsItAwayUnseenAndLeavesItBeOnceItKnows) {
    auto r = play("Follower", "follower_teleport_monster.json");
    auto off = switched(r, "Maniac", false);
    ASSERT_EQ(off.size(), 1u) << "sent away by the first entry only";
    auto pos = watched(r, "Maniac.Transform.position");
    EXPECT_LT(flat(valueAt(pos, off[0] + 0.02), json::array({36, 0, 4})), 0.3) << "at the zone's point";

    auto told = watched(r, "Maniac.AIfollow.seePlayer");
    ASSERT_EQ(told.size(), 2u);
    double again = doneAt(r, "into the zone again, known");
    ASSERT_GT(again, told[1].time) << "the player came back in after the bats";
    EXPECT_EQ(told[1].value, true);
    // It keeps coming from where it was: no jump back to the point.
    double step = flat(valueAt(pos, again - 0.1), valueAt(pos, again + 0.1));
    EXPECT_LT(step, 2.0);
    EXPECT_GT(flat(valueAt(pos, again + 0.1), json::array({36, 0, 4})), 3.0);
}

TEST(FollowerWalkthroughs, TheFigureRunningIntoTheAwayZoneIsPutInTheEastRoomStillOn) {
    auto r = play("Follower", "follower_teleport_away.json");
    EXPECT_TRUE(switched(r, "Maniac", false).empty()) << "moved, never switched off";
    auto pos = watched(r, "Maniac.Transform.position");
    ASSERT_GE(pos.size(), 2u);
    // The one jump of the run: from the zone across the west room's north end to the point.
    size_t jumps = 0;
    for (size_t k = 1; k < pos.size(); ++k) {
        if (flat(pos[k - 1].value, pos[k].value) < 2.0) continue;
        ++jumps;
        EXPECT_NEAR(pos[k - 1].value[2].get<double>(), 22.0, 1.5) << "from the zone";
        EXPECT_LT(pos[k - 1].value[0].get<double>(), 12.0) << "in the west room";
        EXPECT_LT(flat(pos[k].value, json::array({28, 0, 27})), 0.3) << "to its point";
    }
    EXPECT_EQ(jumps, 1u);
    auto told = watched(r, "Maniac.AIfollow.seePlayer");
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().value, true) << "it still knows where the player is";
}
