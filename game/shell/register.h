#pragma once

namespace engine {
class Registry;
}

namespace game::shell {
// Registers the application shell's components.
void registerClasses(engine::Registry& r);
}  // namespace game::shell
