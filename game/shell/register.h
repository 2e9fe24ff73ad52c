#pragma once

namespace engine {
class Registry;
}

namespace game::shell {
// Registers the application shell's components: the ad layer, consent and the menu's links, the
// hints.
void registerClasses(engine::Registry& r);
}  // namespace game::shell
