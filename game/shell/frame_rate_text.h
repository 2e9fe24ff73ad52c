#pragma once
// Number texts of the frame-rate overlays: the shortest text that reads back as the same float,
// and a fixed number of decimals rounded half away from zero.

#include <string>

namespace game {

// The shortest text that reads back as the same float.
std::string shortestFloatText(float v);
// `decimals` decimals (two, one or none in the overlays), rounded half away from zero.
std::string fixedText(double v, int decimals);

}  // namespace game
