#pragma once

namespace engine {
class Registry;
}

namespace game::day {

// Registers the day cycle: set-up, mornings, captures, ends of day, game overs.
void registerClasses(engine::Registry& r);

}  // namespace game::day
