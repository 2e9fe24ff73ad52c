#include "app/enable.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/elements.h"
#include "game/day/DayController.h"

namespace app {

bool switchOnOff(engine::World& w, const std::string& what, bool on, std::string& error) {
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

void getUpAtOnce(engine::World& w) {
    // The first day begins without its morning, but it is the first day all the same (the set-up
    // counts it so): the next capture brings the second morning, as in a game.
    if (engine::GameObject* gc = w.find("GameController"))
        if (auto* days = gc->getComponent<game::DayController>()) {
            days->setEnabled(false);
            if (days->daysCounter < 1) days->daysCounter = 1;
        }
    if (engine::GameObject* bed = w.find("BedView")) bed->setActive(false);
    if (engine::GameObject* black = w.findPath("HUD/BlackScreen"))
        if (auto* image = black->getComponent<engine::Image>()) image->setAlpha(0);
    if (engine::GameObject* player = w.findPath("Player")) player->setActive(true);
    // The controls the first get-up hands over.
    for (const char* control : {"HUD/moveJoystick", "HUD/CrouchButtonParent", "HUD/OptionButton"})
        if (engine::GameObject* o = w.findPath(control)) o->setActive(true);
}

}  // namespace app
