#pragma once

namespace engine {
class Registry;
}

namespace game::creatures {

// Registers the creatures and scare props that the rays and the day reach.
void registerClasses(engine::Registry& r);

}  // namespace game::creatures
