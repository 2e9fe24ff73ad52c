#pragma once
// `fivedays sim`: loads the project, runs a scene headless as fast as it can and writes a trace
// of JSON lines. Exit code 0 for a run that loaded and ran (and for --help), 1 when a walkthrough
// step failed or a drive gave up, 2 for bad arguments or files (a trace that cannot be written
// too).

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
struct RunOptions;

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Options that other parts of the app add to the runner (the test driver adds --drive-to). Each
// run makes its own, so that nothing of one run is left over in the next.
class SimExtension {
public:
    virtual ~SimExtension() = default;
    virtual void addOptions(Args& a) = 0;
    // Once the arguments are read and before anything is loaded: may add to the run's options
    // (a walkthrough brings its seed and watches); false with a message stops the run.
    virtual bool configure(RunOptions& run, std::string& error) { return true; }
    // The game time the extension needs when neither --seconds nor --frames is given; < 0: none.
    virtual double seconds() const { return -1; }
    // Once the scene is loaded; false with a message stops the run.
    virtual bool attach(engine::World& w, std::string& error) { return true; }
    // After every frame.
    virtual void frame(engine::World& w) {}
    // True once its part is over: the run stops after this frame.
    virtual bool finished() const { return false; }
    // At the end: non-zero (with a message on `err`) when the run did not do what was asked.
    virtual int exitCode(std::ostream& err) const { return 0; }
    // At the end: how its part came out, a line each, for the summary's outcome ("drive to
    // FrontDoor: arrived at 12.40 s").
    virtual void outcome(std::vector<std::string>& lines) const {}
};
void addSimExtension(std::function<std::unique_ptr<SimExtension>()> make);
// One of each part added, for a run of its own (the window's).
std::vector<std::unique_ptr<SimExtension>> makeSimExtensions();

}  // namespace app
