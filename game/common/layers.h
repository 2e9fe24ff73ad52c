#pragma once
// The layers the game's rays name, as assets/project.json numbers them.

#include <cstdint>

namespace game::layers {

inline constexpr int IgnoreRaycast = 2;
inline constexpr int Interact = 8;

// What a ray with no mask of its own sees: every layer but "Ignore Raycast".
inline constexpr uint32_t kDefaultRaycast = ~(1u << IgnoreRaycast);

}  // namespace game::layers
