#pragma once

namespace engine {
class Registry;
}

namespace game::sounds {

// Registers the sound holders: the clips the others play.
void registerClasses(engine::Registry& r);

}  // namespace game::sounds
