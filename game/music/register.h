#pragma once

namespace engine {
class Registry;
}

namespace game::music {

// Registers the music and the ambience: loops, zones, faders, the music switch.
void registerClasses(engine::Registry& r);

}  // namespace game::music
