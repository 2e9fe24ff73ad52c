// Ten minutes of her patrol in the house with nobody about: she gets round most of the sixteen
// waypoints and never leaves the navigation mesh.

#include <map>
#include <set>

#include "tests/game/house/hexla_house_fixture.h"

using namespace hexla_house;

namespace {
using HexlaHousePatrol = HexlaHouse;
}

TEST_F(HexlaHousePatrol, TenMinutesVisitAtLeastTwelveWaypointsOnTheMesh) {
    // The player stands in the yard behind the house, out of every room's sight, and does nothing.
    run(0.1f);
    putPlayer(Vec3(11, 0, 17), 0);
    wake();
    // Visited: she stood within her arrival distance (5 m) of it on its floor; arrived: it was her
    // target when she stopped to wait.
    std::vector<Vec3> navs;
    for (int n = 1; n <= 16; ++n) navs.push_back(w().find("Nav" + std::to_string(n))->transform().position());
    std::set<int> visited;
    std::map<std::string, int> arrivals;
    int arrived = 0;
    bool waiting = ai->waypointStop;
    const float frame = 0.1f;  // five fixed steps of 0.02 s a frame
    int frames = static_cast<int>(600 / frame);
    float worstOffMesh = 0;
    for (int i = 1; i <= frames; ++i) {
        w().step(frame);
        Vec3 p = hexla->transform().position();
        for (int n = 0; n < 16; ++n)
            if (std::abs(p.y - navs[n].y) < 1.5f && std::hypot(p.x - navs[n].x, p.z - navs[n].z) < 5)
                visited.insert(n + 1);
        if (ai->waypointStop && !waiting && targetName().rfind("Nav", 0) == 0) {
            ++arrivals[targetName()];
            ++arrived;
        }
        waiting = ai->waypointStop;
        if (i % 10 == 0) {  // every second
            engine::NavHit hit;
            ASSERT_TRUE(nav().samplePosition(p, 1.0f, hit))
                << "off the mesh at " << p.x << ", " << p.y << ", " << p.z << " after " << i * frame << " s";
            worstOffMesh = std::max(worstOffMesh, hit.distance);
        }
    }
    std::string list;
    for (auto& [n, c] : arrivals) list += " " + n + "x" + std::to_string(c);
    EXPECT_GE(visited.size(), 12u) << "arrived at" << list;
    // She keeps going: a waypoint every minute or less, each waited at for 10 s (they are spread
    // from the attic to the garage and the yard, so her walks are long).
    EXPECT_GE(arrived, 9) << list;
    // Her feet stay on the mesh: the agent writes its height from the polygons.
    EXPECT_LT(worstOffMesh, 0.1f);
    EXPECT_FALSE(ai->hexlaIsFollow);
    EXPECT_FALSE(ai->playerGetCaught);
}

// Her arrival test is a distance of 5 m in space: a waypoint with walkable floor within 5 m of
// it on the floor above or below would count as reached from there, and she would wait on the
// wrong floor. Half an hour of rounds: every arrival is on its waypoint's floor.
TEST_F(HexlaHousePatrol, EveryArrivalOfHalfAnHourIsOnItsWaypointsFloor) {
    run(0.1f);
    putPlayer(Vec3(11, 0, 17), 0);
    wake();
    int arrived = 0;
    std::vector<std::string> wrongFloor;
    bool waiting = ai->waypointStop;
    const float frame = 0.1f;
    for (int i = 1; i <= static_cast<int>(1800 / frame); ++i) {
        w().step(frame);
        if (ai->waypointStop && !waiting && targetName().rfind("Nav", 0) == 0) {
            ++arrived;
            float dy = hexla->transform().position().y - ai->target.get()->position().y;
            if (std::abs(dy) > 1.5f) wrongFloor.push_back(targetName() + " from " + std::to_string(dy) + " m");
        }
        waiting = ai->waypointStop;
    }
    std::string list;
    for (auto& s : wrongFloor) list += " " + s;
    EXPECT_GE(arrived, 30);
    EXPECT_TRUE(wrongFloor.empty()) << wrongFloor.size() << " of " << arrived << " arrivals on another floor:" << list;
}
