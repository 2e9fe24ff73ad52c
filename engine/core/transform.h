#pragma once
// Position, rotation and scale of an object, local to its parent. Every object has exactly one,
// as its first component.

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class ClassInfo;

enum class Space { Self, World };

class Transform : public Component {
public:
    static void describe(ClassInfo<Transform>& c);
    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(quatFromEuler(e)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    void setEulerAngles(Vec3 e) { setRotation(quatFromEuler(e)); }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(Vec3 p) const;
    Vec3 inverseTransformPoint(Vec3 p) const;
    Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }

    void translate(Vec3 delta, Space space = Space::Self);
    // Rotates by Euler degrees about the object's own axes, or the world's.
    void rotate(Vec3 eulerDeg, Space space = Space::Self);
    void rotate(Vec3 axis, float deg, Space space = Space::Self);
    void rotateAround(Vec3 point, Vec3 axis, float deg);
    void lookAt(Vec3 target, Vec3 worldUp = kUp);

    Transform* parent() const;
    // Re-parents the object; with worldPositionStays the world pose is kept.
    void setParent(Transform* parent, bool worldPositionStays = true);
    void detach() { setParent(nullptr, true); }
    Transform* find(std::string_view path) const;  // child by "a/b/c"
    int childCount() const;
    Transform* child(int i) const;

    // Bumped on every write to this transform or an ancestor's; lets physics and others notice
    // that code moved an object.
    uint64_t version() const;

private:
    friend class World;
    void touch();
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    uint64_t version_ = 0;
    uint64_t listedEpoch_ = 0;  // see World::takeMovedObjects
};

}  // namespace engine
