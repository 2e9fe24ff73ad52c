#pragma once
// The physics module's world (Bullet): the collision world, the simulation step, trigger and
// collision events, and the queries. Installed on a World as a Subsystem.
//
// This header is the contract other modules use (queries, layer matrix, ignored pairs); the
// physics module may add to it.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace engine {

class Collider;
class GameObject;

constexpr uint32_t kAllLayers = 0xffffffffu;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* object = nullptr;  // the hit collider's own object
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

class PhysicsWorld : public Subsystem {
public:
    ~PhysicsWorld() override = default;

    // Nearest hit along a ray; colliders containing the origin are never reported; triggers only
    // with includeTriggers.
    virtual bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
                         float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = kAllLayers,
                         bool includeTriggers = false) = 0;
    virtual bool linecast(Vec3 from, Vec3 to, RaycastHit& hit, uint32_t layerMask = kAllLayers,
                          bool includeTriggers = false) = 0;
    // Every hit, nearest first.
    virtual std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction,
                                               float maxDistance = std::numeric_limits<float>::infinity(),
                                               uint32_t layerMask = kAllLayers, bool includeTriggers = false) = 0;
    virtual std::vector<Collider*> overlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                                 bool includeTriggers = false) = 0;
    // Ignored pairs last until cleared; they give no contacts and no trigger events.
    virtual void ignoreCollision(Collider* a, Collider* b, bool ignore = true) = 0;
    virtual bool layersCollide(int a, int b) const = 0;
    virtual Vec3 gravity() const = 0;
    virtual void setGravity(Vec3 g) = 0;
};

}  // namespace engine
