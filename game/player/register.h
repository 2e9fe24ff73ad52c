#pragma once

namespace engine {
class Registry;
}

namespace game::player {
// Registers the player's component classes.
void registerClasses(engine::Registry& r);
}  // namespace game::player
