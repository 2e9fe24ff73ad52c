#pragma once

namespace engine {
class Registry;
}

namespace game::house {
// Registers the noise props, the ambience and the music of the house.
void registerHouseNoise(engine::Registry& r);
}  // namespace game::house
