#pragma once
// The stored look sensitivity and the scale the look takes from it. The player's look turns at
// its fixed rates times the stored value over 150, so the untouched setting looks as the
// controller always did.

namespace engine {
class World;
}  // namespace engine

namespace game {

inline constexpr float kSensitivityMin = 10, kSensitivityMax = 600, kSensitivityDefault = 150;

// The stored sensitivity: "slideData", 150 when absent (0).
float storedSensitivity(engine::World& w);

// The factor on the look rates: the stored sensitivity over 150, kept inside the slider's range.
float lookScale(engine::World& w);

}  // namespace game
