#pragma once

namespace engine {
class Registry;
}

namespace game::escape {

// Registers the ways out: the car with its fuel and escape, the well, the ending after the door.
void registerClasses(engine::Registry& r);

}  // namespace game::escape
