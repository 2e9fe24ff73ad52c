#include "engine/nav/nav_mesh_obstacle.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/navigation.h"

namespace engine {

void NavMeshObstacle::onEnable() {
    if (auto* nav = world().system<Navigation>()) nav->addObstacle(this);
}

// The cut goes at the next query or fixed step, when the subsystem sees it is off.
void NavMeshObstacle::onDisable() {}

NavMeshObstacle::WorldShape NavMeshObstacle::worldShape() const {
    const Transform& t = transform();
    Vec3 s = glm::abs(t.lossyScale());
    Quat q = t.rotation();
    WorldShape w;
    w.shape = shape;
    w.center = t.transformPoint(center);
    if (shape == NavObstacleShape::Capsule) {
        // Always upright: an agent sees only its footprint.
        float r = std::abs(radius) * std::max(s.x, s.z);
        float h = std::max(std::abs(height) * s.y, 2 * r);
        w.halfExtents = Vec3(r, h * 0.5f, r);
        return w;
    }
    Vec3 half = glm::abs(size) * s * 0.5f;
    Vec3 up = q * kUp;
    if (up.y > 0.999f) {
        Vec3 f = q * kForward;
        w.yaw = std::atan2(f.x, f.z);
        w.halfExtents = half;
        return w;
    }
    // Tipped over: the upright box around it.
    Vec3 ext{0};
    for (int i = 0; i < 8; ++i) {
        Vec3 corner((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
        ext = glm::max(ext, glm::abs(q * corner));
    }
    w.halfExtents = ext;
    return w;
}

}  // namespace engine
