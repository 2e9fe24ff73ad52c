// fivedays: `fivedays COMMAND ...` runs a command (`sim` runs headless); with no command the
// desktop front end opens a window where one can be had, and otherwise a short headless run of
// the house prints a summary.
//
// The same source builds two programs. `fivedays` holds the headless commands and links no
// window, sound or graphics library, so a headless run starts without loading them; what asks for
// the window it hands to `fivedays-desktop` beside it, built from this file with the front end
// added, which answers exactly as `fivedays` would.

#include <iostream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/runtime.h"
#include "app/sim.h"
#ifdef FIVEDAYS_HAS_FRONTEND
#include "app/desktop/desktop.h"
#else
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#endif

namespace {

#ifndef FIVEDAYS_HAS_FRONTEND
// Replaces this process with the window program beside this one, with the same arguments. Returns
// only when there is none (a build without the front end) or it cannot be started; the program is
// found by its fixed place, never through PATH.
int handToWindow(char** argv, bool& noWindow) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        noWindow = true;
        return 0;
    }
    auto window = self.parent_path() / "fivedays-desktop";
    if (!std::filesystem::exists(window, ec)) {
        noWindow = true;
        return 0;
    }
    std::string path = window.string();
    argv[0] = path.data();
    ::execv(path.c_str(), argv);
    std::cerr << "fivedays: cannot start the window program " << path << ": " << std::strerror(errno) << "\n";
    return 2;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
#ifdef FIVEDAYS_HAS_FRONTEND
    app::registerDesktop();
#endif
    std::string cmd = args.empty() ? "" : args.front();
#ifndef FIVEDAYS_HAS_FRONTEND
    if (cmd.empty() || cmd[0] == '-' || cmd == "desktop") {
        bool noWindow = false;
        int code = handToWindow(argv, noWindow);
        if (!noWindow) return code;
    }
#endif
    const app::Command* window = app::findCommand("desktop");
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
