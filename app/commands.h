#pragma once
// Sub-commands of the fivedays executable besides `sim`, added by the parts of the app that
// bring them (the plan picture, the desktop front end).

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

struct Command {
    std::string name;
    std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)> run;
};

void addCommand(Command c);
const Command* findCommand(const std::string& name);
std::string commandNames();
// Adds every command this build has; main calls it once.
void registerCommands();

}  // namespace app
