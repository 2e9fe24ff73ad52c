#pragma once

namespace engine {
class Registry;
}

namespace game::enemies {
// Registers Hexla's brain, her eye and her sounds.
void registerClasses(engine::Registry& r);
}  // namespace game::enemies
