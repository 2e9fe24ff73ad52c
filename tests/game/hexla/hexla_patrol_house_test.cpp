// Her patrol in the house with nobody about: in half an hour she waits at no door for long and
// every arrival is on its waypoint's floor; she gets round all sixteen waypoints, each drawn at
// random, and through every door on her ways (which she opens) within the hour, and never leaves
// the navigation mesh.

#include <cstdio>
#include <map>
#include <set>

#include "game/house/Openable.h"
#include "tests/game/hexla/hexla_house_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_house;

namespace {
using HexlaHousePatrol = HexlaHouse;

// The doorways that hold a door: the door placeholders of the layout (in the house and the yard's
// buildings) with an openable in them.
std::vector<engine::Transform*> doorways(engine::World& w) {
    std::vector<engine::Transform*> out;
    std::vector<GameObject*> stack = {w.find("House"), w.find("Yard")};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (auto* c : o->children()) {
            if (c->name() == "Door" && c->getComponent<game::Openable>()) out.push_back(&o->transform());
            stack.push_back(c);
        }
    }
    return out;
}

// Whether a path's leg from a to b goes through the doorway (across its plane, within its width).
bool through(engine::Transform* doorway, Vec3 a, Vec3 b) {
    Vec3 la = doorway->inverseTransformPoint(a), lb = doorway->inverseTransformPoint(b);
    if ((la.z > 0) == (lb.z > 0)) return false;
    float t = la.z / (la.z - lb.z);
    Vec3 at = la + (lb - la) * t;
    return std::abs(at.x) < 0.7f && std::abs(at.y) < 1.5f;
}
}  // namespace

TEST_F(HexlaHousePatrol, HerRoundsReachEveryWaypointThroughEveryDoorWithShortStopsAtThem) {
    // The player stands in the yard behind the house, out of every room's sight, and does nothing.
    run(0.1f);
    putPlayer(Vec3(11, 0, 17), 0);
    wake();
    // A waypoint's mark may hang over its floor or under it (so that her arrival, 5 m in space,
    // does not reach the floor on its far side): its floor is where the navigation mesh is
    // under or over it.
    std::vector<Vec3> navs;
    std::vector<float> floors;
    for (int n = 1; n <= 16; ++n) {
        navs.push_back(w().find("Nav" + std::to_string(n))->transform().position());
        engine::NavHit under;
        ASSERT_TRUE(nav().samplePosition(navs.back(), 1.7f, under)) << "Nav" << n;
        floors.push_back(under.position.y);
    }
    // The doors on her ways: those that a path between two of her waypoints goes through, with
    // the doors as the house starts (shut ones let her paths through to her door ray, locked ones
    // carve).
    std::vector<engine::Transform*> doors;
    for (engine::Transform* d : doorways(w())) {
        bool onAWay = false;
        for (size_t a = 0; a < navs.size() && !onAWay; ++a)
            for (size_t b = 0; b < navs.size() && !onAWay; ++b) {
                engine::NavPath path;
                if (a == b || nav().calculatePath(navs[a], navs[b], path) == engine::NavPathStatus::Invalid) continue;
                for (size_t k = 1; k < path.corners.size() && !onAWay; ++k)
                    onAWay = through(d, path.corners[k - 1], path.corners[k]);
            }
        if (onAWay) doors.push_back(d);
    }
    ASSERT_FALSE(doors.empty());
    // Reached: she stopped to wait with it as her target; visited: she stood within her arrival
    // distance (5 m) of it on its floor.
    std::set<int> visited;
    std::map<std::string, int> reached;
    int arrived = 0;
    std::vector<std::string> wrongFloor;
    bool waiting = testing_support::field<bool>(*ai, "waypointStop");
    // Door stops: how long she stood still with a door in her ray on her way somewhere (not while
    // she waits at a waypoint she has come to, or searches, where a door may also be in her ray).
    double stopStart = -1, longestStop = 0;
    std::string longestAt;
    int stops = 0;
    std::vector<int> passes(doors.size(), 0);
    std::vector<float> side(doors.size(), 0);
    const float frame = 0.1f;  // five fixed steps of 0.02 s a frame
    const int halfHour = static_cast<int>(1800 / frame), hour = 2 * halfHour;
    float worstOffMesh = 0;
    std::string worstAt;
    size_t reachedInHalfAnHour = 0;
    std::string notReachedInHalfAnHour;
    int arrivedInHalfAnHour = 0, stopsInHalfAnHour = 0;
    double allReachedAt = -1;
    auto everyDoorPassed = [&] {
        for (int n : passes)
            if (n == 0) return false;
        return true;
    };
    for (int i = 1; i <= hour; ++i) {
        w().step(frame);
        Vec3 p = hexla->transform().position();
        for (int n = 0; n < 16; ++n)
            if (std::abs(p.y - floors[n]) < 1.5f && std::hypot(p.x - navs[n].x, p.z - navs[n].z) < 5)
                visited.insert(n + 1);
        if (testing_support::field<bool>(*ai, "waypointStop") && !waiting && targetName().rfind("Nav", 0) == 0) {
            ++reached[targetName()];
            ++arrived;
            // Her arrival is a distance of 5 m in space: a waypoint within 5 m of a way a floor
            // above or below would count as reached from there.
            float dy = p.y - floors[static_cast<size_t>(std::stoi(targetName().substr(3)) - 1)];
            if (std::abs(dy) > 1.5f) {
                char at[96];
                std::snprintf(at, sizeof at, " from %.2f m below, at %.2f, %.2f", -dy, p.x, p.z);
                wrongFloor.push_back(targetName() + at);
            }
        }
        waiting = testing_support::field<bool>(*ai, "waypointStop");

        // A stop begins with a door in her ray and lasts until she walks on, whatever her ray sees
        // meanwhile: a door that she has opened but that left her standing is still her stop.
        bool still = agent->velocity() == Vec3(0) && agent->remainingDistance() > agent->stoppingDistance + 0.5f &&
                     !testing_support::field<bool>(*ai, "HexlaSearching") &&
                     !testing_support::field<bool>(*ai, "waypointStop");
        bool atDoor = still && (stopStart >= 0 || testing_support::field<bool>(*ai, "hexlaSeeDoor") ||
                                testing_support::field<bool>(*ai, "hexlaSeeLockedDoor"));
        double now = w().time().time;
        if (atDoor && stopStart < 0) {
            stopStart = now;
            ++stops;
        } else if (!atDoor && stopStart >= 0) {
            if (now - stopStart > longestStop) {
                longestStop = now - stopStart;
                char where[64];
                std::snprintf(where, sizeof where, "%.1f, %.1f, %.1f", p.x, p.y, p.z);
                longestAt = where;
            }
            stopStart = -1;
        }
        // A pass: she crosses the doorway's plane within its width.
        for (size_t d = 0; d < doors.size(); ++d) {
            Vec3 local = doors[d]->inverseTransformPoint(p);
            if (std::abs(local.x) > 0.8f || std::abs(local.y) > 1.5f) {
                side[d] = 0;
                continue;
            }
            float s = local.z > 0 ? 1.0f : -1.0f;
            if (side[d] != 0 && s != side[d]) ++passes[d];
            side[d] = s;
        }
        if (i == halfHour) {
            for (int n = 1; n <= 16; ++n)
                if (!reached.count("Nav" + std::to_string(n))) notReachedInHalfAnHour += " Nav" + std::to_string(n);
            reachedInHalfAnHour = reached.size();
            arrivedInHalfAnHour = arrived;
            stopsInHalfAnHour = stops;
        }
        if (reached.size() == 16 && allReachedAt < 0) allReachedAt = i * frame;
        if (i >= halfHour && allReachedAt >= 0 && everyDoorPassed() && stopStart < 0) break;
        if (i % 10 == 0) {  // every second
            engine::NavHit hit;
            ASSERT_TRUE(nav().samplePosition(p, 1.0f, hit))
                << "off the mesh at " << p.x << ", " << p.y << ", " << p.z << " after " << i * frame << " s";
            if (hit.distance > worstOffMesh) {
                worstOffMesh = hit.distance;
                char where[96];
                std::snprintf(where, sizeof where, "%.2f, %.2f, %.2f after %.0f s", p.x, p.y, p.z, i * frame);
                worstAt = where;
            }
        }
    }
    std::string list;
    for (auto& [n, c] : reached) list += " " + n + "x" + std::to_string(c);
    std::string through;
    for (size_t d = 0; d < doors.size(); ++d)
        through += " " + doors[d]->gameObject().name() + "x" + std::to_string(passes[d]);
    std::printf("30 min: %d waypoints reached, %zu of the 16 (not yet:%s); %d stops at doors\n", arrivedInHalfAnHour,
                reachedInHalfAnHour, notReachedInHalfAnHour.empty() ? " none" : notReachedInHalfAnHour.c_str(),
                stopsInHalfAnHour);
    std::printf("all 16 reached after %.0f s; in %.0f s:%s\n", allReachedAt, w().time().time, list.c_str());
    std::printf("in %.0f s: %d stops at doors, the longest %.2f s at %s\n", w().time().time, stops, longestStop,
                longestAt.c_str());
    std::printf("in %.0f s: doors passed:%s\n", w().time().time, through.c_str());

    EXPECT_EQ(reached.size(), 16u) << "reached" << list;
    EXPECT_EQ(visited.size(), 16u);
    for (size_t d = 0; d < doors.size(); ++d) EXPECT_GE(passes[d], 1) << doors[d]->gameObject().path();
    EXPECT_GT(stops, 0);
    EXPECT_LT(longestStop, 5.0) << "at " << longestAt;
    // She keeps going: a waypoint every minute or less, each waited at for 10 s (they are spread
    // from the attic to the garage and the yard, so her walks are long).
    EXPECT_GE(arrivedInHalfAnHour, 30) << list;
    std::string wrong;
    for (auto& w : wrongFloor) wrong += " " + w;
    EXPECT_TRUE(wrongFloor.empty()) << wrongFloor.size() << " of " << arrived << " arrivals on another floor:" << wrong;
    // Her feet stay on the mesh: the agent writes its height from the polygons. A door that she
    // opens towards herself carves round its leaf as it swings, which may pass under her for a
    // moment.
    EXPECT_LT(worstOffMesh, 0.25f) << "at " << worstAt;
    EXPECT_FALSE(testing_support::field<bool>(*ai, "hexlaIsFollow"));
    EXPECT_FALSE(testing_support::field<bool>(*ai, "playerGetCaught"));
}
