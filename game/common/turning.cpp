#include "game/common/turning.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Vec3;

Vec3 rotateTowards(Vec3 from, Vec3 to, float maxRadians) {
    if (engine::sqrMagnitude(from) < 1e-12f || engine::sqrMagnitude(to) < 1e-12f) return from;
    Vec3 a = glm::normalize(from), b = glm::normalize(to);
    float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians || angle < 1e-6f) return b;
    Vec3 axis = glm::cross(a, b);
    if (engine::sqrMagnitude(axis) < 1e-12f) {
        // Opposite directions: any axis at right angles to `from` will do. Prefer up, made square
        // to `from`, so that a level direction turns round level rather than over the top; a
        // vertical one turns about the right.
        axis = engine::kUp - glm::dot(engine::kUp, a) * a;
        if (engine::sqrMagnitude(axis) < 1e-12f) axis = engine::kRight - glm::dot(engine::kRight, a) * a;
    }
    return glm::normalize(glm::angleAxis(maxRadians, glm::normalize(axis)) * a);
}

engine::Quat slerpClamped(engine::Quat a, engine::Quat b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

engine::Quat flatLookRotation(Vec3 dir, engine::Quat fallback) {
    dir.y = 0;
    if (engine::sqrMagnitude(dir) < 1e-10f) return fallback;
    return engine::lookRotation(glm::normalize(dir));
}

}  // namespace game
