#pragma once
// The window's options: its own (the screenshot, the size, full screen, the frame times) and every
// option of a run of `fivedays sim`: the scene, how long to run, the frame time, the run options
// both share and those the other parts of the app add to the runner (--walkthrough, --drive-to,
// --ads), so that whatever can be run headless can be watched in the window. Where there is
// no display, the same run goes headless.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "app/run_options.h"
#include "app/sim.h"

namespace app {

struct WindowOptions {
    std::string scene;
    std::string screenshot;
    long frames = -1;
    double seconds = -1;
    double dt = -1;  // > 0: every frame steps the game by this, in place of the time it took
    RunOptions run;
    std::vector<std::unique_ptr<SimExtension>> parts;  // the runner's parts, configured
    bool fullscreen = false;
    bool noVsync = false;
    bool stats = false;
    int width = 1280, height = 720;
    std::vector<std::string> given;  // the arguments as given

    // The frame time of a fixed-step run (--dt, or 1/60 for a screenshot); 0 when each frame
    // steps the game by the time it took.
    double fixedDt() const;
    // True once the run has had the frames or the seconds it was given.
    bool over(long frame, double runTime) const;
};

// Reads the arguments and configures the runner's parts: Args::kGo, or the exit code of --help
// or of a bad argument (named on `err`).
int parseWindowOptions(const std::vector<std::string>& args, WindowOptions& o, std::ostream& out, std::ostream& err);

// The arguments of the headless run that stands in for the window where there is no display:
// those given, less the window's own, with the house as the scene and 30 s of play unless they
// say otherwise (or a walkthrough or drive brings its own time).
std::vector<std::string> headlessArgs(const WindowOptions& o);

}  // namespace app
