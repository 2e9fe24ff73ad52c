#pragma once
// Collider components. The physics module (Bullet) gives them their behaviour; this header is
// the shape contract that other modules (navigation, particles, the plan picture) read.
//
// A collider sits on an object and takes the object's layer. With no rigid body on the object it
// is static, or kinematic once code or animation moves the object. `walkable` marks static
// geometry that the navigation mesh is built from. Field changes (size, radius, trigger flag, the
// object's layer) take effect at the next physics step (for a static collider: the next time it
// moves, is enabled or changes layer); enabling, disabling and destroying take effect at once.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class ClassInfo;

class RigidBody;
class BulletPhysics;

class Collider : public Component {
public:
    bool isTrigger = false;
    bool walkable = false;  // part of the navigation mesh's source geometry
    Vec3 center{0};         // local offset of the shape

    // The rigid body on the same object, else on the nearest ancestor; nullptr when none.
    RigidBody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // World-space axis-aligned bounds of the shape.
    virtual void bounds(Vec3& min, Vec3& max) const = 0;
    // The shape as triangles in world space (for navigation and drawing).
    virtual void triangles(std::vector<Vec3>& out) const = 0;

private:
    friend class BulletPhysics;
    void* proxy_ = nullptr;  // the physics world's record while the collider is in it
};

class BoxCollider : public Collider {
public:
    static void describe(ClassInfo<BoxCollider>& c);
    Vec3 size{1};
    void bounds(Vec3& min, Vec3& max) const override;
    void triangles(std::vector<Vec3>& out) const override;
};

class SphereCollider : public Collider {
public:
    static void describe(ClassInfo<SphereCollider>& c);
    float radius = 0.5f;
    void bounds(Vec3& min, Vec3& max) const override;
    void triangles(std::vector<Vec3>& out) const override;
};

class CapsuleCollider : public Collider {
public:
    static void describe(ClassInfo<CapsuleCollider>& c);
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    int direction = 1;    // 0 x, 1 y, 2 z
    void bounds(Vec3& min, Vec3& max) const override;
    void triangles(std::vector<Vec3>& out) const override;
};

// A static triangle mesh, given as local-space triangles (three vertices each, counter-clockwise
// seen from the front; rays hit the front faces only). With `convex` (and always on a dynamic
// body) it collides as the convex hull of its vertices.
class MeshCollider : public Collider {
public:
    static void describe(ClassInfo<MeshCollider>& c);
    std::vector<Vec3> vertices;
    bool convex = false;
    // Switches between the triangles and their hull at the next physics step, whatever the
    // collider is (a static one takes a direct write of `convex` only when it next moves).
    void setConvex(bool on);
    void bounds(Vec3& min, Vec3& max) const override;
    void triangles(std::vector<Vec3>& out) const override;
};

}  // namespace engine
