#pragma once
// Input scripts: JSON lines of timed actions, read by the headless runner and the desktop front
// end alike, each {"time": seconds, "action": ...}:
//   "touch_down", "touch_move", "touch_up": "x", "y" pixels from the bottom left, "finger" (0)
//   "axis": "name", "value"           "tilt": "x", "y", "z" in g        "back"
//   "click": "object" path            "key": "name" (an SDL key name: "W", "Space"), "down"
//   "mouse_move": "dx", "dy" window pixels of relative motion (y down)
//   "mouse_button": "down", "button" ("left", the default, or "right"), "x", "y" as for touches
// The window sends keys, the mouse and the touches (finger 0 as the mouse, the others as a touch
// screen's) through its own event queue, so they take the path a player's do (keys that work the
// game, mouse look); headless, a key only sets the key's state, and the mouse actions, having no
// pointer to move, do nothing.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

struct Action {
    double time = 0;  // seconds of run time
    nlohmann::json j;
};

// False with a message naming the file and line when the script is not valid.
bool readInputScript(const std::string& path, std::vector<Action>& out, std::string& error);
// Feeds one action to the world's input.
void applyAction(engine::World& w, const nlohmann::json& j);

}  // namespace app
