/*
 * Projects points to the view and screen and casts rays back from them. Both directions share one
 * half-angle tangent and one aspect, so they stay inverses only while they use the same two
 * helpers. The pixel variants wrap the viewport ones, scaling by the current screen size.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

namespace {
// Keeps a projection finite for a point in the camera's own plane.
float safeDepth(float z) {
    constexpr float kMin = 1e-6f;
    if (std::abs(z) >= kMin) return z;
    return z < 0 ? -kMin : kMin;
}
float tanHalf(float fovDeg) {
    // The clamp stays below 180 degrees, where the tangent of the half-angle would blow up.
    float f = std::clamp(fovDeg, 1e-3f, 179.0f);
    return std::tan(f * 0.5f * kDeg2Rad);
}
}  // namespace

float Camera::effectiveAspect() const {
    // NaN fails the first test and infinity the second; both fall through to the screen.
    if (aspect > 0 && std::isfinite(aspect)) return aspect;
    auto& in = world().input();
    if (in.screenWidth() <= 0 || in.screenHeight() <= 0) return 16.0f / 9.0f;
    return static_cast<float>(in.screenWidth()) / static_cast<float>(in.screenHeight());
}

Vec3 Camera::worldToViewportPoint(Vec3 p) const {
    const Transform& t = transform();
    Vec3 local = glm::inverse(t.rotation()) * (p - t.position());
    float z = safeDepth(local.z);
    float th = tanHalf(fieldOfView);
    float x = 0.5f + 0.5f * local.x / (z * th * effectiveAspect());
    float y = 0.5f + 0.5f * local.y / (z * th);
    // The depth returned is the unclamped one, so callers can test its sign; behind the camera, x
    // and y come out mirrored.
    return {x, y, local.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 p) const {
    Vec3 v = worldToViewportPoint(p);
    auto& in = world().input();
    return {v.x * static_cast<float>(in.screenWidth()), v.y * static_cast<float>(in.screenHeight()), v.z};
}

Ray Camera::viewportPointToRay(Vec3 vp) const {
    const Transform& t = transform();
    float th = tanHalf(fieldOfView);
    Vec3 dirLocal{(vp.x - 0.5f) * 2.0f * th * effectiveAspect(), (vp.y - 0.5f) * 2.0f * th, 1.0f};
    Vec3 dir = glm::normalize(t.rotation() * dirLocal);
    // The near plane lies nearClip along forward; the ray starts where it crosses it.
    float n = std::max(0.0f, nearClip);
    // dirLocal has z = 1 before normalising, so scaling by n lands exactly on the near plane.
    Vec3 origin = t.position() + t.rotation() * (dirLocal * n);
    return {origin, dir};
}

Ray Camera::screenPointToRay(Vec2 px) const {
    auto& in = world().input();
    float w = in.screenWidth() > 0 ? static_cast<float>(in.screenWidth()) : 1.0f;
    float h = in.screenHeight() > 0 ? static_cast<float>(in.screenHeight()) : 1.0f;
    return viewportPointToRay({px.x / w, px.y / h, 0});
}

Camera* Camera::main(World& w) {
    Camera* best = nullptr;
    for (Camera* c : w.findObjectsOfType<Camera>())
        if (!best || c->depth > best->depth) best = c;
    return best;
}

}  // namespace engine
