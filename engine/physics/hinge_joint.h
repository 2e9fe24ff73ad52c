#pragma once
// A hinge between the rigid body on this object and `connectedBody` (or the world when empty).
// Disabling or destroying the joint frees the body.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class ClassInfo;

class RigidBody;
class BulletPhysics;

class HingeJoint : public Component {
public:
    static void describe(ClassInfo<HingeJoint>& c);
    Ref<RigidBody> connectedBody;
    Vec3 anchor{0};      // in this object's local space
    Vec3 axis{1, 0, 0};  // in this object's local space

    // True while the hinge holds (both bodies exist).
    bool isHolding() const { return constraint_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class BulletPhysics;
    void* constraint_ = nullptr;
};

}  // namespace engine
