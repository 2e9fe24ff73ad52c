/*
 * Keeps the sub-commands in one process-wide list that lookup and help share. Both fill it through
 * registerCommands() on first use; addCommand() only appends. Entries stay in the order they were
 * added, which sets the order of the help and which of two equal names is found.
 */
#include "app/commands.h"

#include <algorithm>
#include <ostream>

#include "app/ad_script.h"
#include "app/bake.h"
#include "app/check.h"
#include "app/driver.h"
#include "app/plan.h"
#include "app/sim.h"
#include "app/walkthrough.h"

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
    // The pointer returned leads into the vector, so it holds only until the next addCommand(),
    // which may move the elements.
    for (auto& c : all())
        if (c.name == name) return &c;
    return nullptr;
}

void listCommands(std::ostream& out) {
    registerCommands();
    size_t width = 0;
    // At a width of 7, "sim" is followed by 7 - 3 + 2 = 6 spaces.
    for (auto& c : all()) width = std::max(width, c.name.size());
    for (auto& c : all())
        if (c.name != "desktop")
            out << "  " << c.name << std::string(width - c.name.size() + 2, ' ') << c.summary << "\n";
}

void registerCommands() {
    static bool done = false;
    if (done) return;
    // Set before the adds, so a call back into here from one of them returns at once.
    done = true;
    // Each part of the app that brings a command adds it here.
    addCommand({"sim", runSim, "runs a scene headless as fast as it can and writes a trace"});
    addCommand({"plan", runPlan, "draws a scene's floors from above, with the paths of a trace"});
    addCommand({"bake", runBake, "stores a scene's navigation mesh beside it, so that loading it needs no rebuild"});
    addCommand({"check", runCheck,
                "lists the wiring faults of a scene (empty references, missing clips and classes), or the stand-ins"});
    registerDriveExtension();
    registerWalkthroughExtension();
    registerAdScriptExtension();
}

}  // namespace app
