#include "app/commands.h"

#include "app/check.h"
#include "app/driver.h"
#include "app/enable.h"
#include "app/plan.h"

namespace app {

namespace {
std::vector<Command>& all() {
    static std::vector<Command> c;
    return c;
}
}  // namespace

void addCommand(Command c) { all().push_back(std::move(c)); }

const Command* findCommand(const std::string& name) {
    registerCommands();
    for (auto& c : all())
        if (c.name == name) return &c;
    return nullptr;
}

std::string commandNames() {
    registerCommands();
    std::string s;
    for (auto& c : all())
        if (c.name != "desktop") s += c.name + " ARGS ";
    return s;
}

void registerCommands() {
    static bool done = false;
    if (done) return;
    done = true;
    // Each part of the app that brings a command adds it here.
    addCommand({"plan", runPlan});
    registerCheckCommand();
    registerDriveExtension();
    registerEnableExtension();
}

}  // namespace app
