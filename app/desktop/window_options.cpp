/*
 * Reads the command line of the windowed game and settles how its frames are stepped and when it
 * stops. parseWindowOptions() binds options to fields of WindowOptions, parses, checks the
 * combinations and then configures the simulation parts; fixedDt() and over() work from those
 * fields. headlessArgs() rebuilds the arguments for a run without a display from the list the
 * parser kept, so it must follow a successful parse.
 */
#include "app/desktop/window_options.h"

#include <cstdio>
#include <ostream>
#include <sstream>

#include "app/args.h"
#include "app/commands.h"

namespace app {

namespace {
// The window's own options, with the number of values each takes: a headless run drops them.
struct OwnOption {
    const char* name;
    int values;
};
// Keep this in step with the window options parseWindowOptions() adds: one missing here would
// reach the headless run, and a wrong count would drop a neighbour or leave a stray value.
constexpr OwnOption kOwn[] = {
    {"--screenshot", 1}, {"--size", 1}, {"--fullscreen", 0}, {"--no-vsync", 0}, {"--stats", 0}};
}  // namespace

// An explicit --dt wins, then 1/60 s for a screenshot, so that its steps do not follow the
// machine's speed; 0 stands for the time the frame took.
double WindowOptions::fixedDt() const {
    if (dt > 0) return dt;
    return screenshot.empty() ? 0 : 1.0 / 60.0;
}

// A negative limit means none was given. With frames at 120, frame 119 goes on and 120 stops; the
// 1e-9 allows for rounding, since summed steps of 1/60 can land just short of a whole second.
bool WindowOptions::over(long frame, double runTime) const {
    if (frames >= 0 && frame >= frames) return true;
    return seconds >= 0 && runTime >= seconds - 1e-9;
}

int parseWindowOptions(const std::vector<std::string>& args, WindowOptions& o, std::ostream& out, std::ostream& err) {
    o.given = args;
    Args a("fivedays", "[options]  |  fivedays COMMAND [options]",
           "Plays the game in a window (the project's first scene unless --scene names another). Where there is\n"
           "no display it runs the same headless instead: the house for 30 s unless the options say otherwise.");
    a.text("--scene", "NAME", "the scene to open", o.scene)
        .number("--seconds", "S", "closes the window after S seconds of play", o.seconds, 0, 1e9, "a number of seconds")
        .whole("--frames", "N", "closes the window after N frames", o.frames, 1, 1L << 40, "a whole number above 0")
        .number("--dt", "T", "steps the game by T (such as 1/60) every frame, in place of the time the frame took",
                o.dt, 1e-6, 1, "a frame time such as 1/60");
    o.run.addTo(a);
    registerCommands();
    o.parts = makeSimExtensions();
    for (auto& p : o.parts) p->addOptions(a);
    a.heading("the window")
        .text("--screenshot", "FILE.png", "draws --frames frames (default 120) of 1/60 s, saves the last and exits",
              o.screenshot)
        .value(
            "--size", "WxH", "the window's size in pixels (default 1280x720)",
            [&o](const std::string& v) {
                int w = 0, h = 0;
                char rest = 0;
                // The extra %c catches trailing text: 1280x720 converts two items and passes,
                // 1280x720p converts three and is refused.
                if (std::sscanf(v.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w < 64 || h < 64 || w > 8192 || h > 8192)
                    return false;
                o.width = w;
                o.height = h;
                return true;
            },
            "WIDTHxHEIGHT")
        .flag("--fullscreen", "opens full screen (F11 toggles it)", o.fullscreen)
        .flag("--no-vsync", "draws as fast as it can", o.noVsync)
        .flag("--stats", "prints the frame times at the end", o.stats)
        .note("controls: the mouse looks while the game is played (the pointer is captured; menus, the pause and")
        .note("  cut-scenes free it); W/A/S/D or the arrows walk; Space jumps; C crouches and stands; E opens, uses")
        .note("  and hides; F picks up; Q drops; the left button fires the weapon or the spray in hand; Escape is")
        .note("  the back key and lets the pointer go (a click on the view takes it again); F11 toggles full screen.")
        .note("  The on-screen controls show from the first touch; with the pointer free the mouse is a finger.")
        .note("")
        .note("commands (fivedays COMMAND --help lists the options of each):");
    std::ostringstream listed;
    listCommands(listed);
    std::istringstream commands(listed.str());
    for (std::string line; std::getline(commands, line);) a.note(line);
    if (int code = a.parse(args, out, err); code != Args::kGo) return code;
    if (o.seconds >= 0 && o.frames >= 0) return a.fail(err, "give --seconds or --frames, not both");
    if (!o.screenshot.empty() && o.seconds >= 0) return a.fail(err, "a --screenshot counts --frames, not --seconds");
    // Without a frame limit over() would never end a screenshot run; at 1/60 s, 120 frames are 2 s
    // of play.
    if (!o.screenshot.empty() && o.frames < 0) o.frames = 120;
    std::string error;
    for (auto& p : o.parts)
        if (!p->configure(o.run, error)) {
            err << "fivedays: " << error << "\n";
            return 2;
        }
    return Args::kGo;
}

std::vector<std::string> headlessArgs(const WindowOptions& o) {
    std::vector<std::string> args;
    for (size_t i = 0; i < o.given.size(); ++i) {
        // -1 marks an option that is not the window's own; otherwise the name and that many values
        // are dropped, so --size 800x600 --seconds 5 leaves --seconds 5.
        int skip = -1;
        for (const OwnOption& own : kOwn)
            if (o.given[i] == own.name) skip = own.values;
        if (skip < 0)
            args.push_back(o.given[i]);
        else
            i += static_cast<size_t>(skip);
    }
    if (o.scene.empty()) args.insert(args.begin(), {"--scene", "Scene"});
    bool timed = o.seconds >= 0 || o.frames >= 0;
    for (auto& p : o.parts) timed = timed || p->seconds() >= 0;
    // No arguments at all become --scene Scene --seconds 30, unless a part reports a length of its
    // own.
    if (!timed) args.insert(args.end(), {"--seconds", "30"});
    return args;
}

}  // namespace app
