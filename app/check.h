#pragma once
// The wiring check of a scene, `fivedays check --scene NAME`, and the list of stand-in classes,
// `fivedays check --stand-ins [--scene NAME]` (see check.cpp).

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Registry;
class World;
}  // namespace engine

namespace app {

// The wiring faults of the loaded scene `scene` of a world, one line each. The command lists only
// what the loader reported when it rejects a scene, and calls this for a scene it loaded.
std::vector<std::string> wiringFaults(engine::World& w, const std::string& scene);
// The classes of `r` marked as stand-ins, one line each ("Class: waits for WHAT"); with a world,
// only those its objects and templates hold, each line ending ": on PATH, PATH...".
std::vector<std::string> standIns(const engine::Registry& r, engine::World* w = nullptr);
int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
