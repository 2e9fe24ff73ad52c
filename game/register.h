#pragma once

namespace engine {
class Registry;
}

namespace game {

// Registers the game's component classes with the registry.
void registerAll(engine::Registry& r);

}  // namespace game
