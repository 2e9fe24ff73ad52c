#pragma once
// `fivedays plan`: pictures of a scene seen from above, one per floor: floors, stairs, walls,
// low furniture and rails, doors, the navigation mesh, the waypoints and a few named objects,
// and with a trace the paths that the player and Hexla walked.
//
//   fivedays plan --scene NAME --out FILE.png [--trace FILE] [--assets DIR] [--scale PX_PER_M]
//
// writes FILE-<floor>.png for each floor (cellar, ground, upper, attic, level5...). Floors are
// found from the walkable flat colliders: each height with enough floor area is one floor.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace app {

struct PlanFloor {
    std::string name;  // "cellar", "ground", "upper", "attic", "level5"...
    float y = 0;       // height of the walking surface
};

// Floors of the loaded world, lowest first.
std::vector<PlanFloor> findFloors(engine::World& w);

// A path over time, from the trace: an object's positions in the order they were recorded.
struct PlanTrack {
    std::string object;  // the watched object path ("Player", "HexlaParent")
    std::vector<engine::Vec3> points;
};

// Reads the position watches of a trace ("...Transform.position" with [x, y, z] values) into one
// track per object. False with a message naming the line when the trace is not JSON lines.
bool readTracks(const std::string& tracePath, std::vector<PlanTrack>& out, std::string& error);

struct PlanImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // row 0 at the top (north)
};

struct PlanOptions {
    float pixelsPerMetre = 20;
    float margin = 1;  // metres round the scene's extent
};

// The picture of one floor. Every floor of a world has the same size and framing.
PlanImage drawFloor(engine::World& w, const PlanFloor& floor, const std::vector<PlanTrack>& tracks,
                    const PlanOptions& opt = {});

bool writePlanPng(const std::string& path, const PlanImage& img, std::string& error);

// The file of one floor: "out/plan.png" -> "out/plan-ground.png".
std::string floorFileName(const std::string& out, const std::string& floorName);

int runPlan(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
