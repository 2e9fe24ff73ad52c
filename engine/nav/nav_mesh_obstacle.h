#pragma once
// An obstacle to navigation: a box or an upright capsule on its object. While it carves (and is
// enabled on an active object) it cuts its shape, widened by the agent radius, out of the mesh;
// the cut is applied before the next path query or at the latest in the next fixed step.
// A non-carving obstacle does nothing.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/scene/field_type.h"

namespace engine {

template <class T>
class ClassInfo;

enum class NavObstacleShape { Capsule, Box };
template <>
struct EnumNames<NavObstacleShape> {
    static constexpr const char* names[] = {"capsule", "box"};
    static constexpr const char* expected = "expected \"box\" or \"capsule\"";
    static constexpr bool anyCase = true;
};

class NavMeshObstacle : public Component {
public:
    static void describe(ClassInfo<NavMeshObstacle>& c);
    NavObstacleShape shape = NavObstacleShape::Box;
    Vec3 center{0};        // local offset
    Vec3 size{1};          // box, local
    float radius = 0.5f;   // capsule
    float height = 2.0f;   // capsule, end to end
    bool carving = false;  // toggled freely at run time; the same value again costs nothing
    // A carved obstacle is cut again only once it has moved this far (metres, or the same
    // distance of arc at its corners), so a swinging door does not rebuild tiles every step.
    float moveThreshold = 0.1f;

    void onEnable() override;
    void onDisable() override;

    // The carved shape in world space: an upright box turned by `yaw` radians about its centre
    // (halfExtents local to that turn), or for a capsule a cylinder of `halfExtents.x` radius
    // from `center.y - halfExtents.y` to `center.y + halfExtents.y`.
    struct WorldShape {
        NavObstacleShape shape = NavObstacleShape::Box;
        Vec3 center{0};
        Vec3 halfExtents{0};
        float yaw = 0;
    };
    WorldShape worldShape() const;
};

// Scene files name the shape: "box" or "capsule".

}  // namespace engine
