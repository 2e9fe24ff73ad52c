#pragma once
// `fivedays sim`: loads the project, runs a scene headless as fast as it can and writes a trace
// of JSON lines. Exit code 0 for a run that loaded and ran (and for --help), 2 for bad arguments
// or files.

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

class Args;

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Options that other parts of the app add to the runner (the test driver adds --drive-to). Each
// run makes its own, so that nothing of one run is left over in the next.
class SimExtension {
public:
    virtual ~SimExtension() = default;
    virtual void addOptions(Args& a) = 0;
    // Once the scene is loaded; false with a message stops the run.
    virtual bool attach(engine::World& w, std::string& error) { return true; }
    // After every frame.
    virtual void frame(engine::World& w) {}
};
void addSimExtension(std::function<std::unique_ptr<SimExtension>()> make);

}  // namespace app
