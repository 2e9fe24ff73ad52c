#pragma once

namespace engine {
class Registry;
}

namespace game {

// Registers every game component class with the registry.
void registerAll(engine::Registry& r);

}  // namespace game
