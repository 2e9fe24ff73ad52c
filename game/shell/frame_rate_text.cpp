#include "game/shell/frame_rate_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace game {

std::string shortestFloatText(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string fixedText(double v, int decimals) {
    // Half away from zero, as the overlays' number formats round (printf rounds half to even).
    double scale = std::pow(10.0, decimals);
    double rounded = std::round(v * scale) / scale;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
    return buf;
}

}  // namespace game
