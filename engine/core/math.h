#pragma once
// Vector types and the rotation conventions every module shares.
// Y is up, +Z forward, +X right. Euler angles are degrees and apply Z, then X, then Y,
// so a yaw of +90 turns +Z into +X. Angles read back lie in [0, 360).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// A rectangle: x, y of its corner, then width and height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kRight{1, 0, 0};

// Rotation from Euler degrees (x, y, z), applied Z first, then X, then Y.
Quat quatFromEuler(Vec3 eulerDeg);
// Euler degrees of a rotation, each in [0, 360).
Vec3 eulerFromQuat(Quat q);
// Normalises an angle in degrees into [0, 360).
float wrapAngle(float deg);
// Rotation that looks along `forward` with `up` as near to up as possible.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
Quat angleAxis(float deg, Vec3 axis);

inline float sqrMagnitude(Vec3 v) { return glm::dot(v, v); }
inline float magnitude(Vec3 v) { return glm::length(v); }
inline float distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
// Unit vector in the direction of v, or zero for a (near) zero vector.
Vec3 normalizeSafe(Vec3 v);
Vec2 normalizeSafe(Vec2 v);
float clamp01(float v);
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
float lerp(float a, float b, float t);

}  // namespace engine
