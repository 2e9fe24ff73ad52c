#pragma once

namespace engine {
class Registry;
}

namespace game {

// Registers the classes of the course of a game: captures, ends of day, mornings, game overs.
void registerFlow(engine::Registry& r);

}  // namespace game
