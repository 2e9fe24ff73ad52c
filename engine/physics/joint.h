#pragma once
// Joints hold the rigid body on their object to `connectedBody`, or to the world when that is
// empty, at `anchor`. A joint holds while both bodies are simulated (dynamic, or kinematic and
// following their transforms); disabling or destroying it frees them at once. The pose of the two
// bodies when the joint is made (at the physics step after it is enabled, or after either body
// appears) is its rest pose, so a ragdoll copied from a template is held as it was laid out.
// Two bodies held by a joint do not collide with each other.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class ClassInfo;

class RigidBody;
class BulletPhysics;

class Joint : public Component {
public:
    Ref<RigidBody> connectedBody;
    Vec3 anchor{0};      // in this object's local space
    Vec3 axis{1, 0, 0};  // in this object's local space

    // True while the joint holds (both bodies are simulated).
    bool isHolding() const { return constraint_ != nullptr; }

    void onEnable() override;
    void onDisable() override;

protected:
    // The fields every joint has, for the describe() of each kind.
    template <class T>
    static void describeJoint(ClassInfo<T>& c);

private:
    friend class BulletPhysics;
    void* constraint_ = nullptr;
};

// A hinge about `axis` through `anchor`: a door leaf, a plank on a nail, a knee.
class HingeJoint : public Joint {
public:
    static void describe(ClassInfo<HingeJoint>& c);
};

// A ball and socket at `anchor`: the body turns about it within a cone around `axis` and a range
// of twist about `axis` (a shoulder, a hip, a neck). Angles in degrees. The cone has two half
// angles: `swing1Limit` for turning about `swingAxis` (taken at right angles to `axis`) and
// `swing2Limit` for turning about the third axis, axis × swingAxis. The twist is the turn of this
// body about `axis` relative to the connected body, from its rest pose, positive as every turn of
// the API about an axis (a turn of +90 about +Y takes +Z to +X); it stays
// within `lowTwistLimit` to `highTwistLimit`. A swing limit of 180 leaves that swing free, and a
// twist range of 360 leaves the twist free; with all free the joint is a plain ball and socket.
class BallJoint : public Joint {
public:
    static void describe(ClassInfo<BallJoint>& c);
    Vec3 swingAxis{0, 1, 0};  // in this object's local space
    float swing1Limit = 45;
    float swing2Limit = 45;
    float lowTwistLimit = -20;
    float highTwistLimit = 20;
};

}  // namespace engine
