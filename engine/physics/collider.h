#pragma once
// Collider components. The physics module (Bullet) gives them their behaviour; this header is
// the shape contract that other modules (navigation, particles, the plan picture) read.
//
// A collider sits on an object and takes the object's layer. With no rigid body on the object it
// is static, or kinematic when code or animation moves the object. `walkable` marks static
// geometry that the navigation mesh is built from.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RigidBody;

class Collider : public Component {
public:
    bool isTrigger = false;
    bool walkable = false;  // part of the navigation mesh's source geometry
    Vec3 center{0};         // local offset of the shape

    // The rigid body on the same object, if any.
    RigidBody* attachedRigidbody() const;
    // World-space axis-aligned bounds of the shape.
    virtual void bounds(Vec3& min, Vec3& max) const = 0;
    // The shape as triangles in world space (for navigation and drawing).
    virtual void triangles(std::vector<Vec3>& out) const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
    void bounds(Vec3& min, Vec3& max) const override;
    void triangles(std::vector<Vec3>& out) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    void bounds(Vec3& min, Vec3& max) const override;
    void triangles(std::vector<Vec3>& out) const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    int direction = 1;    // 0 x, 1 y, 2 z
    void bounds(Vec3& min, Vec3& max) const override;
    void triangles(std::vector<Vec3>& out) const override;
};

// A static triangle mesh, given as local-space triangles (three vertices each).
class MeshCollider : public Collider {
public:
    std::vector<Vec3> vertices;
    void bounds(Vec3& min, Vec3& max) const override;
    void triangles(std::vector<Vec3>& out) const override;
};

}  // namespace engine
