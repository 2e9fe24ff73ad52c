// fivedays: `fivedays sim ...` runs headless; with no sub-command the desktop front end opens a
// window where one can be had, and otherwise a short headless run of the house prints a summary.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/sim.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty()) {
        std::string cmd = args.front();
        std::vector<std::string> rest(args.begin() + 1, args.end());
        if (cmd == "sim") return app::runSim(rest, std::cout, std::cerr);
        if (auto* c = app::findCommand(cmd)) return c->run(rest, std::cout, std::cerr);
        if (cmd == "--help" || cmd == "-h") {
            std::cout << "usage: fivedays [sim ARGS | " << app::commandNames() << "| FRONT-END ARGS]\n";
            return 0;
        }
    }
    if (auto* fe = app::findCommand("desktop")) return fe->run(args, std::cout, std::cerr);
    // No front end in this build: show what a short headless run of the house does.
    return app::runSim({"--scene", "Scene", "--seconds", "30"}, std::cout, std::cerr);
}
