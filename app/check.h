#pragma once
// The wiring check of a scene: `fivedays check --scene NAME` (see check.cpp).

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

// The wiring faults of the loaded scene `scene` of a world, one line each (not what the loader
// reported; the command adds those).
std::vector<std::string> wiringFaults(engine::World& w, const std::string& scene);
int runCheck(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
