#pragma once
// Sub-commands of the fivedays executable, added by the parts of the app that bring them (the
// headless runner, the plan picture, the desktop front end). Each parses its own arguments with
// app::Args (app/args.h), which also answers its --help.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct Command {
    std::string name;
    std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)> run;
    std::string summary;  // one line for `fivedays --help`
};

void addCommand(Command c);
const Command* findCommand(const std::string& name);
// The commands for `fivedays --help`, one a line with its summary (the window's own is left
// out: its options are listed apart).
void listCommands(std::ostream& out);
// Adds every command this build has; main calls it once.
void registerCommands();

}  // namespace app
