#pragma once
// `fivedays sim`: loads the project, runs a scene headless as fast as it can and writes a trace
// of JSON lines. Exit code 0 for a run that loaded and ran, 2 for bad arguments or files.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Extra command-line options that other parts of the app add to the runner (the test driver
// adds --drive-to). `parse` returns the number of arguments it used (0: not its option);
// `attach` runs once the scene is loaded; `frame` after every frame.
struct SimExtension {
    std::string usage;
    std::function<int(const std::vector<std::string>& args, size_t i)> parse;
    std::function<bool(engine::World& w, std::string& error)> attach;
    std::function<void(engine::World& w)> frame;
};
void addSimExtension(SimExtension e);

}  // namespace app
