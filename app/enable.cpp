#include "app/enable.h"

#include <string>
#include <utility>
#include <vector>

#include "app/sim.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/elements.h"
#include "game/flow/startNewDay.h"

namespace app {

namespace {
// (what, switch on)
std::vector<std::pair<std::string, bool>>& wanted() {
    static std::vector<std::pair<std::string, bool>> w;
    return w;
}
bool& awake() {
    static bool a = false;
    return a;
}

// An object path names the object; otherwise the part after the last '.' names a component of
// the object before it.
bool apply(engine::World& w, const std::string& what, bool on, std::string& error) {
    if (engine::GameObject* o = w.findPath(what)) {
        o->setActive(on);
        return true;
    }
    size_t dot = what.rfind('.');
    engine::GameObject* o = dot == std::string::npos ? nullptr : w.findPath(what.substr(0, dot));
    engine::Component* c = o ? o->getComponent(what.substr(dot + 1)) : nullptr;
    if (!c) {
        error = std::string(on ? "--enable " : "--disable ") + what + ": " +
                (o ? "no component \"" + what.substr(dot + 1) + "\" on that object" : "no object at that path");
        return false;
    }
    c->setEnabled(on);
    return true;
}
}  // namespace

void getUpAtOnce(engine::World& w) {
    if (engine::GameObject* gc = w.find("GameController"))
        if (auto* days = gc->getComponent<game::startNewDay>()) days->setEnabled(false);
    if (engine::GameObject* bed = w.find("BedView")) bed->setActive(false);
    if (engine::GameObject* black = w.findPath("HUD/BlackScreen"))
        if (auto* image = black->getComponent<engine::Image>()) image->setAlpha(0);
    if (engine::GameObject* player = w.findPath("Player")) player->setActive(true);
    // The controls the first get-up hands over.
    for (const char* control : {"HUD/moveJoystick", "HUD/CrouchButtonParent"})
        if (engine::GameObject* o = w.findPath(control)) o->setActive(true);
}

void registerEnableExtension() {
    SimExtension e;
    e.usage = "[--enable PATH[.Component] ...] [--disable PATH[.Component] ...] [--awake]";
    e.parse = [](const std::vector<std::string>& args, size_t i) -> int {
        if (args[i] == "--awake") {
            awake() = true;
            return 1;
        }
        if (args[i] != "--enable" && args[i] != "--disable") return 0;
        if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) return -1;
        wanted().emplace_back(args[i + 1], args[i] == "--enable");
        return 2;
    };
    e.attach = [](engine::World& w, std::string& error) {
        if (awake()) getUpAtOnce(w);
        for (auto& [what, on] : wanted())
            if (!apply(w, what, on, error)) return false;
        return true;
    };
    addSimExtension(std::move(e));
}

}  // namespace app
