#pragma once

namespace engine {
class Registry;
}

namespace game::player {

// Registers the player's controller, stick, footsteps, crouch, overlays, hiding buttons.
void registerClasses(engine::Registry& r);

}  // namespace game::player
