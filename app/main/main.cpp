// fivedays: `fivedays sim ...` runs headless; with no sub-command the desktop front end opens a
// window where one can be had, and otherwise a short headless run of the house prints a summary.

#include <iostream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/runtime.h"
#include "app/sim.h"
#ifdef FIVEDAYS_HAS_FRONTEND
#include "app/desktop/desktop.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
#ifdef FIVEDAYS_HAS_FRONTEND
    app::registerDesktop();
#endif
    std::string cmd = args.empty() ? "" : args.front();
    if (cmd == "--help" || cmd == "-h") {
        std::cout << "usage: fivedays [sim ARGS | " << app::commandNames()
                  << (app::findCommand("desktop") ? "| front-end options]\n" : "]\n");
        return 0;
    }
    if (cmd == "sim") return app::runSim({args.begin() + 1, args.end()}, std::cout, std::cerr);
    if (!cmd.empty() && cmd != "desktop" && cmd.rfind("--", 0) != 0) {
        if (auto* c = app::findCommand(cmd)) return c->run({args.begin() + 1, args.end()}, std::cout, std::cerr);
        std::cerr << "fivedays: unknown command \"" << cmd << "\" (try --help)\n";
        return 2;
    }
    if (cmd == "desktop") args.erase(args.begin());
    // Front-end options (--scene, --screenshot...) go to the window; a negative answer means
    // there is no display.
    if (auto* fe = app::findCommand("desktop")) {
        app::setDesktopServices(true);
        int code = fe->run(args, std::cout, std::cerr);
        if (code >= 0) return code;
        app::setDesktopServices(false);
        std::cerr << "fivedays: no display; running the house headless instead\n";
    }
    return app::runSim({"--scene", "Scene", "--seconds", "30"}, std::cout, std::cerr);
}
