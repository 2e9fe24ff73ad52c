#pragma once

namespace engine {
class Registry;
}

namespace game::shell {

// Registers the application around a game: splash, menus, settings, pause, ads, consent, hints.
void registerClasses(engine::Registry& r);

}  // namespace game::shell
