#pragma once
// The physics world on Bullet. Installed on a World by installPhysics(); other modules find it
// as world.system<PhysicsWorld>(), the physics components as world.system<BulletPhysics>().
//
// Each enabled collider on an active object is one Bullet object:
//   static      no rigid body, never moved since it was enabled;
//   kinematic   no rigid body and moved by code or animation (it follows its transform from then
//               on), or a further collider on an object with a rigid body;
//   body        the first enabled solid collider of an object with a rigid body: dynamic, or
//               kinematic (following its transform) with the body's flag;
//   controller  a character controller's capsule, moved by CharacterController::move.
// Each physics step: transforms written by code are applied, pending forces go to the bodies,
// Bullet steps once by the fixed step, dynamic bodies write their pose back to their transform,
// then trigger and collision events are delivered.

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"

namespace engine {

class World;
class Project;
class Registry;
class Collider;
class RigidBody;
class Joint;
class CharacterController;
class GameObject;

class BulletPhysics : public PhysicsWorld {
public:
    explicit BulletPhysics(World& world);
    ~BulletPhysics() override;
    BulletPhysics(const BulletPhysics&) = delete;
    BulletPhysics& operator=(const BulletPhysics&) = delete;

    // ---- PhysicsWorld
    bool raycast(Vec3 origin, Vec3 direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = kAllLayers,
                 bool includeTriggers = false) override;
    bool linecast(Vec3 from, Vec3 to, RaycastHit& hit, uint32_t layerMask = kAllLayers,
                  bool includeTriggers = false) override;
    std::vector<RaycastHit> raycastAll(Vec3 origin, Vec3 direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       uint32_t layerMask = kAllLayers, bool includeTriggers = false) override;
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                         bool includeTriggers = false) override;
    void ignoreCollision(Collider* a, Collider* b, bool ignore = true) override;
    bool layersCollide(int a, int b) const override;
    Vec3 gravity() const override;
    void setGravity(Vec3 g) override;

    bool collisionIgnored(const Collider* a, const Collider* b) const;
    void setLayersCollide(int a, int b, bool collide);
    // Reads the "physics" section of project.json: {"gravity": [x, y, z],
    // "ignoreLayerCollisions": [["LayerA", "LayerB"], ...]} (names or numbers). Problems go to the
    // log, naming the entry; what can be read is used and the rest keeps its default.
    void configure(const nlohmann::json& physics, const std::vector<std::string>& layerNames);

    // Applies transforms written by code now (queries and moves do it themselves).
    void syncTransforms();
    // Bullet objects alive (colliders in the world) and joints holding; for tests and checks.
    size_t objectCount() const;
    size_t jointCount() const;
    // Pairs whose contacts Bullet worked out afresh at the last step (pairs asleep, or left as
    // they were because neither side moved, are not counted); for tests and benches.
    size_t pairsTested() const;
    // On (the default), rays against boxes, spheres and capsules use an exact test of their own;
    // off, every shape goes through Bullet's general convex ray test, which grazes shapes it
    // passes within millimetres of and stops short on oblique rays (for comparisons and benches).
    void setExactRays(bool on);

    // ---- Subsystem
    void fixedStep(float dt) override;
    void sceneLoaded(const std::string& name) override;

    // ---- for the physics components
    void colliderEnabled(Collider& c);
    void colliderDisabled(Collider& c);
    void colliderDestroyed(Collider& c);
    // A field the collider's shape is made from was written: it is looked at at the next step.
    void colliderChanged(Collider& c);
    void bodyChanged(RigidBody& rb);
    void bodyGone(RigidBody& rb);  // disabled or destroyed: let go of it at once
    void jointChanged(Joint& j, bool on);
    int moveController(CharacterController& cc, Vec3 displacement);
    Vec3 bodyVelocity(const RigidBody& rb, bool angular) const;
    void setBodyVelocity(RigidBody& rb, Vec3 v, bool angular);
    bool bodySleeping(const RigidBody& rb) const;
    Collider* bodyCollider(const RigidBody& rb) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// The physics system of a world, or nullptr when none is installed.
BulletPhysics* physicsOf(World& w);

// Adds the physics world to `w`, configured from the project's "physics" section when given.
void installPhysics(World& w, Project* project);
// Registers Collider classes, "CharacterController", "Rigidbody", "HingeJoint" and "BallJoint".
void registerPhysicsClasses(Registry& r);

}  // namespace engine
