// fivedays: `fivedays COMMAND ...` runs a command (`sim` runs headless); with no command the
// desktop front end opens a window where one can be had, and otherwise a short headless run of
// the house prints a summary.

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
    const app::Command* window = app::findCommand("desktop");
    std::string cmd = args.empty() ? "" : args.front();
    if (!cmd.empty() && cmd[0] != '-') {
        if (auto* c = app::findCommand(cmd)) return c->run({args.begin() + 1, args.end()}, std::cout, std::cerr);
        std::cerr << "fivedays: unknown command \"" << cmd << "\" (fivedays --help lists them)\n";
        return 2;
    }
    if (!window) {
        if (cmd == "--help" || cmd == "-h") {
            std::cout << "usage: fivedays COMMAND [options]\n"
                         "This build has no desktop front end: with no command it runs the house headless for 30 s.\n\n"
                         "commands (fivedays COMMAND --help lists the options of each):\n";
            app::listCommands(std::cout);
            return 0;
        }
        if (!args.empty()) {
            std::cerr << "fivedays: \"" << cmd
                      << "\" is an option of the window, and this build has none (fivedays --help)\n";
            return 2;
        }
    } else {
        // Front-end options (--scene, --awake, --screenshot...) go to the window, which also
        // answers --help with the commands, and runs headless where there is no display (a
        // headless run takes the headless services again).
        app::setDesktopServices(true);
        return window->run(args, std::cout, std::cerr);
    }
    return app::runSim({"--scene", "Scene", "--seconds", "30"}, std::cout, std::cerr);
}
