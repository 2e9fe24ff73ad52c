#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat angleAxis(float deg, Vec3 axis) { return glm::angleAxis(deg * kDeg2Rad, glm::normalize(axis)); }

Quat quatFromEuler(Vec3 e) {
    // Applied to a vector: Z first, then X, then Y.
    return angleAxis(e.y, kUp) * angleAxis(e.x, kRight) * angleAxis(e.z, kForward);
}

float wrapAngle(float deg) {
    float a = std::fmod(deg, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    // Values a hair below zero wrap to just under 360; snap them back.
    if (360.0f - a < 1e-4f) a = 0;
    return a;
}

Vec3 eulerFromQuat(Quat q) {
    // R = Ry * Rx * Rz. Row/column terms of that product:
    //   m[2][1] (row 1, col 2) = -sin(x)
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn on y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrapAngle(x * kRad2Deg), wrapAngle(y * kRad2Deg), wrapAngle(z * kRad2Deg)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = normalizeSafe(forward);
    if (f == Vec3(0)) return Quat(1, 0, 0, 0);
    Vec3 r = glm::cross(up, f);
    if (sqrMagnitude(r) < 1e-10f) r = glm::cross(Vec3(0, 0, -1), f) * (f.y > 0 ? 1.0f : -1.0f);
    if (sqrMagnitude(r) < 1e-10f) r = kRight;
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

Vec3 normalizeSafe(Vec3 v) {
    float l = glm::length(v);
    return l > 1e-6f ? v / l : Vec3(0);
}
Vec2 normalizeSafe(Vec2 v) {
    float l = glm::length(v);
    return l > 1e-6f ? v / l : Vec2(0);
}
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float moveTowards(float c, float t, float d) {
    if (std::abs(t - c) <= d) return t;
    return c + (t > c ? d : -d);
}
Vec3 moveTowards(Vec3 c, Vec3 t, float d) {
    Vec3 diff = t - c;
    float l = glm::length(diff);
    if (l <= d || l == 0) return t;
    return c + diff / l * d;
}
float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

}  // namespace engine
