#pragma once

namespace engine {
class Registry;
}

namespace game::house {
// Registers the house's component classes.
void registerClasses(engine::Registry& r);
}  // namespace game::house
