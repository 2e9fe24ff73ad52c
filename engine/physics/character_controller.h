#pragma once
// A character controller: an upright capsule that moves only when told to, colliding with and
// sliding along solid colliders, climbing steps up to `stepOffset` and slopes up to
// `slopeLimit`. It is a collider: triggers see it, rays hit it, it can be in ignored pairs.
// Writing the object's transform teleports it (also while inactive).

#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace engine {

template <class T>
class ClassInfo;

class RigidBody;
class GameObject;

// What a move touched; delivered after the move to every component of the controller's object.
struct ControllerHit {
    Collider* collider = nullptr;
    RigidBody* rigidbody = nullptr;  // the hit collider's attached body, if any
    GameObject* object = nullptr;    // the hit collider's own object
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 moveDirection{0};  // the move's displacement, normalised
    float moveLength = 0;   // the length of the move's displacement
};

class CharacterController : public Collider {
public:
    static void describe(ClassInfo<CharacterController>& c);
    float height = 2;     // end to end, caps included
    float radius = 0.5f;  // (center comes from Collider)
    float stepOffset = 0.3f;
    float slopeLimit = 45;  // degrees
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;  // shorter moves do nothing

    enum Flags { None = 0, Sides = 1, Above = 2, Below = 4 };

    // Moves by `displacement` (metres), sliding along what it hits. Returns the collision flags.
    int move(Vec3 displacement);
    bool isGrounded() const { return grounded_; }
    // The displacement actually made by the last move, divided by the frame time.
    Vec3 velocity() const { return velocity_; }
    int collisionFlags() const { return flags_; }

    void bounds(Vec3& min, Vec3& max) const override;
    void triangles(std::vector<Vec3>& out) const override;

private:
    friend class BulletPhysics;
    bool grounded_ = false;
    Vec3 velocity_{0};
    int flags_ = 0;
};

}  // namespace engine
