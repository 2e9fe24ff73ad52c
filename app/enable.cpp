#include "app/enable.h"

#include <string>
#include <vector>

#include "app/sim.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/elements.h"
#include "engine/core/world.h"

namespace app {

namespace {
std::vector<std::string>& wanted() {
    static std::vector<std::string> w;
    return w;
}
bool& awake() {
    static bool a = false;
    return a;
}
}  // namespace

void getUpAtOnce(engine::World& w) {
    if (engine::GameObject* gc = w.find("GameController"))
        if (engine::Component* days = gc->getComponent("startNewDay")) days->setEnabled(false);
    if (engine::GameObject* bed = w.find("BedView")) bed->setActive(false);
    if (engine::GameObject* black = w.findPath("HUD/BlackScreen"))
        if (auto* image = black->getComponent<engine::Image>()) image->setAlpha(0);
    if (engine::GameObject* player = w.findPath("Player")) player->setActive(true);
}

void registerEnableExtension() {
    SimExtension e;
    e.usage = "[--enable PATH.Component ...] [--awake]";
    e.parse = [](const std::vector<std::string>& args, size_t i) -> int {
        if (args[i] == "--awake") {
            awake() = true;
            return 1;
        }
        if (args[i] != "--enable") return 0;
        if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return -1;
        const std::string& v = args[i + 1];
        size_t dot = v.rfind('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == v.size()) return -1;
        wanted().push_back(v);
        return 2;
    };
    e.attach = [](engine::World& w, std::string& error) {
        if (awake()) getUpAtOnce(w);
        for (const std::string& v : wanted()) {
            size_t dot = v.rfind('.');
            std::string path = v.substr(0, dot), cls = v.substr(dot + 1);
            engine::GameObject* o = w.findPath(path);
            engine::Component* c = o ? o->getComponent(cls) : nullptr;
            if (!c) {
                error = "--enable " + v + ": " + (o ? "no component \"" + cls + "\" on that object" : "no object at that path");
                return false;
            }
            c->setEnabled(true);
        }
        return true;
    };
    addSimExtension(std::move(e));
}

}  // namespace app
