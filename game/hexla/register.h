#pragma once

namespace engine {
class Registry;
}

namespace game::hexla {

// Registers Hexla: her brain, her eye, her sounds and her return.
void registerClasses(engine::Registry& r);

}  // namespace game::hexla
