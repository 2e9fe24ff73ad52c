#pragma once

namespace engine {
class Registry;
}

namespace game::items {
// Registers the interaction ray and the inventory.
void registerClasses(engine::Registry& r);
}  // namespace game::items
