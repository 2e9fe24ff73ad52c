#pragma once
// Input scripts: JSON lines of timed actions (touches, axes, tilt, keys, the back key, clicks on
// UI objects by path), read by the headless runner and the desktop front end alike.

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
