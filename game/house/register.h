#pragma once

namespace engine {
class Registry;
}

namespace game::house {

// Registers the use ray, doors and drawers, the exit door, noise props, mechanisms, helpers.
void registerClasses(engine::Registry& r);

}  // namespace game::house
