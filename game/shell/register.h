#pragma once

namespace engine {
class Registry;
}

namespace game {

// Registers the app shell's component classes: the ad layer, consent and the menu's links.
void registerShell(engine::Registry& r);

}  // namespace game
