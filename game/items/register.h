#pragma once

namespace engine {
class Registry;
}

namespace game::items {

// Registers the interaction ray, the inventory, the items and their targets.
void registerClasses(engine::Registry& r);

}  // namespace game::items
