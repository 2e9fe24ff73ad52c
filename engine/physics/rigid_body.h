#pragma once
// A rigid body: the object is simulated by the physics world (dynamic), or it follows its
// transform and pushes dynamic bodies (kinematic). The body's shape is the first enabled solid
// collider on its object; further colliders on the object follow the object's transform.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class ClassInfo;

class Collider;
class GameObject;
class BulletPhysics;
class RigidBody;

enum class ForceMode {
    Force,           // newtons, over the next physics step
    Acceleration,    // metres per second squared, over the next physics step (mass ignored)
    Impulse,         // newton seconds, at the next physics step
    VelocityChange,  // metres per second, at the next physics step (mass ignored)
};

// One side of a contact, as a collision event reports it to the other side.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    GameObject* object = nullptr;    // its own object
    RigidBody* rigidbody = nullptr;  // its attached rigid body, if any
    Vec3 point{0};                   // the deepest contact point
    Vec3 normal{0};                  // points from the other collider towards the receiver
    Vec3 relativeVelocity{0};        // the other's velocity minus the receiver's, before the step
};

class RigidBody : public Component {
public:
    static void describe(ClassInfo<RigidBody>& c);
    float mass = 1;
    float drag = 0;  // linear: each second v is divided by (1 + drag)
    float angularDrag = 0.05f;
    bool useGravity = true;
    // A body moving slower than this (m/s) and turning slower than this (rad/s) for 2 s goes to
    // sleep until something touches it. Bodies held by joints sleep together, so the parts of a
    // ragdoll, whose joints never keep them quite still, need more than a loose prop does.
    float sleepThreshold = 0.05f;

    bool isKinematic() const { return kinematic_; }
    // Switching to kinematic stops the body where it is; switching back lets it fall.
    void setKinematic(bool on);

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(Vec3 w);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Also turns the body about its centre.
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    // The collider that gives the body its shape (nullptr while there is none).
    Collider* bodyCollider() const;
    bool isSleeping() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class BulletPhysics;
    bool kinematic_ = false;
    Vec3 velocity_{0}, angularVelocity_{0};  // kept while there is no simulated body
    // Accumulated until the next step (force and torque) or applied at it (impulses).
    Vec3 force_{0}, torque_{0}, impulse_{0}, angularImpulse_{0};
    void* proxy_ = nullptr;  // the body collider's physics record
};

}  // namespace engine
