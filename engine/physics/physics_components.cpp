// The behaviour of the physics components: they hand themselves to the physics world when they
// are enabled and take themselves out when disabled or destroyed.

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_physics.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"

namespace engine {

// ---------------------------------------------------------------- colliders

RigidBody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object, so a body there wins over one on a parent,
    // and the nearest ancestor wins over those further up.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* rb = o->getComponent<RigidBody>()) return rb;
    return nullptr;
}

// physicsOf() may give null, and the component hooks in this file then do nothing. State that must
// survive without a physics world has to live in the component itself.
void Collider::onEnable() {
    if (auto* p = physicsOf(world())) p->colliderEnabled(*this);
}
void Collider::onDisable() {
    if (auto* p = physicsOf(world())) p->colliderDisabled(*this);
}
void Collider::onDestroy() {
    if (auto* p = physicsOf(world())) p->colliderDestroyed(*this);
}

void MeshCollider::setConvex(bool on) {
    // Setting the same value returns early, so the physics world is not told to change a shape
    // that stays as it was.
    if (convex == on) return;
    convex = on;
    if (auto* p = physicsOf(world())) p->colliderChanged(*this);
}

// ---------------------------------------------------------------- character controller

int CharacterController::move(Vec3 displacement) {
    auto* p = physicsOf(world());
    // Without a physics world the controller stays where it is and reports None (0); its grounded
    // state, velocity and flags keep their last values.
    if (!p) return 0;
    return p->moveController(*this, displacement);
}

// The rotation only carries `center` round; the box itself stays upright and ignores the object's
// scale. Half the height is never taken below the radius: height 2 and radius 0.5 give half
// extents (0.5, 1, 0.5), while height 0.6 gives 0.5 on every axis.
void CharacterController::bounds(Vec3& mn, Vec3& mx) const {
    Vec3 c = transform().position() + transform().rotation() * center;
    Vec3 half(radius, std::max(height * 0.5f, radius), radius);
    mn = c - half;
    mx = c + half;
}

void CharacterController::triangles(std::vector<Vec3>& out) const {
    // The capsule's box: the controller is never navigation geometry, so this is for drawing.
    Vec3 mn, mx;
    bounds(mn, mx);
    // Bits 0, 1 and 2 of the index choose the max side in x, y and z, so corner 5 is (max, min,
    // max). The face table depends on this numbering.
    auto corner = [&](int i) { return Vec3((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z); };
    static const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (auto& f : faces) {
        out.insert(out.end(), {corner(f[0]), corner(f[1]), corner(f[2])});
        out.insert(out.end(), {corner(f[0]), corner(f[2]), corner(f[3])});
    }
}

// ---------------------------------------------------------------- rigid body

void RigidBody::setKinematic(bool on) {
    // A repeated call with the same value must not reach the lines below, as they would wipe the
    // stored velocities of a body whose state has not changed.
    if (kinematic_ == on) return;
    kinematic_ = on;
    velocity_ = angularVelocity_ = Vec3(0);
    if (auto* p = physicsOf(world())) p->bodyChanged(*this);
}

// While there is a physics world it owns the velocity and the member is only the fallback. The
// last argument picks the kind: false for linear, true for angular.
Vec3 RigidBody::velocity() const {
    auto* p = physicsOf(world());
    return p ? p->bodyVelocity(*this, false) : velocity_;
}
void RigidBody::setVelocity(Vec3 v) {
    if (auto* p = physicsOf(world()))
        p->setBodyVelocity(*this, v, false);
    else
        velocity_ = v;
}
Vec3 RigidBody::angularVelocity() const {
    auto* p = physicsOf(world());
    return p ? p->bodyVelocity(*this, true) : angularVelocity_;
}
void RigidBody::setAngularVelocity(Vec3 w) {
    if (auto* p = physicsOf(world()))
        p->setBodyVelocity(*this, w, true);
    else
        angularVelocity_ = w;
}

// Only adds to running totals and does not call the physics world. Force and Acceleration go to
// the continuous total, Impulse and VelocityChange to the one-off total. The mass is read now, so
// a later change of mass does not rescale what was added: a VelocityChange of 3 at mass 2 adds an
// impulse of 6.
void RigidBody::addForce(Vec3 f, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            force_ += f;
            break;
        case ForceMode::Acceleration:
            force_ += f * mass;
            break;
        case ForceMode::Impulse:
            impulse_ += f;
            break;
        case ForceMode::VelocityChange:
            impulse_ += f * mass;
            break;
    }
}

void RigidBody::addForceAtPosition(Vec3 f, Vec3 point, ForceMode mode) {
    addForce(f, mode);
    Collider* c = bodyCollider();
    // The lever arm starts at the centre of the body's collider, or at the object's position when
    // there is none. `point` is in world space, and a force whose line passes through the centre
    // adds no torque.
    Vec3 centre = c ? transform().transformPoint(c->center) : transform().position();
    // A force of (0, 0, 10) applied 1 m along +X from the centre gives a torque of (0, -10, 0).
    Vec3 torque = glm::cross(point - centre, f);
    bool continuous = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    // addForce() scaled only its own copy of `f`, so the mass modes need the factor again for the
    // torque.
    float scale = (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) ? mass : 1.0f;
    (continuous ? torque_ : angularImpulse_) += torque * scale;
}

// Adds to the same two totals as addForceAtPosition(), so turns from both calls add up.
void RigidBody::addTorque(Vec3 t, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            torque_ += t;
            break;
        case ForceMode::Acceleration:
            torque_ += t * mass;
            break;
        case ForceMode::Impulse:
            angularImpulse_ += t;
            break;
        case ForceMode::VelocityChange:
            angularImpulse_ += t * mass;
            break;
    }
}

Collider* RigidBody::bodyCollider() const {
    auto* p = physicsOf(world());
    return p ? p->bodyCollider(*this) : nullptr;
}

bool RigidBody::isSleeping() const {
    auto* p = physicsOf(world());
    return p && p->bodySleeping(*this);
}

// Uses the same call as setKinematic(), so bodyChanged() has to cope both with a body that has
// just appeared and with one that changed.
void RigidBody::onEnable() {
    if (auto* p = physicsOf(world())) p->bodyChanged(*this);
}
void RigidBody::onDisable() {
    if (auto* p = physicsOf(world())) p->bodyGone(*this);
}

// ---------------------------------------------------------------- joints

void Joint::onEnable() {
    // The flag tells the two cases apart: true when the joint is enabled, false when it is
    // disabled.
    if (auto* p = physicsOf(world())) p->jointChanged(*this, true);
}
void Joint::onDisable() {
    if (auto* p = physicsOf(world())) p->jointChanged(*this, false);
}

// ---------------------------------------------------------------- registration

namespace {
// What the simulation is given room for: a house, not a planet. Sizes and distances within 10 km,
// speeds within 10 km/s, masses within 1000 t; Bullet loses its precision (and the navigation
// build its memory) well before the floats run out.
constexpr float kMaxSize = 10000;
constexpr float kMaxMass = 1e6f;

// A template because ClassInfo is tied to the concrete class; each collider kind passes its own
// and gets the shared fields.
template <class T>
void describeCollider(ClassInfo<T>& c) {
    FIELD(c, isTrigger);
    FIELD(c, walkable);
    FIELD(c, center).within(-kMaxSize, kMaxSize);
}
}  // namespace

void BoxCollider::describe(ClassInfo<BoxCollider>& c) {
    describeCollider(c);
    FIELD(c, size).within(0, kMaxSize);
}

void SphereCollider::describe(ClassInfo<SphereCollider>& c) {
    describeCollider(c);
    FIELD(c, radius).within(0, kMaxSize);
}

void CapsuleCollider::describe(ClassInfo<CapsuleCollider>& c) {
    describeCollider(c);
    FIELD(c, radius).within(0, kMaxSize);
    FIELD(c, height).within(0, kMaxSize);
    FIELD(c, direction);
}

void MeshCollider::describe(ClassInfo<MeshCollider>& c) {
    describeCollider(c);
    FIELD(c, vertices).within(-kMaxSize, kMaxSize);
    FIELD(c, convex);
}

void CharacterController::describe(ClassInfo<CharacterController>& c) {
    // Registers `center` by itself instead of calling describeCollider(), so `isTrigger` and
    // `walkable` are not described for a controller.
    FIELD(c, center).within(-kMaxSize, kMaxSize);
    FIELD(c, height).within(0, kMaxSize);
    FIELD(c, radius).within(0, kMaxSize);
    FIELD(c, stepOffset).within(0, kMaxSize);
    FIELD(c, slopeLimit).within(0, 180);
    FIELD(c, skinWidth).within(0, kMaxSize);
    FIELD(c, minMoveDistance).within(0, kMaxSize);
}

void RigidBody::describe(ClassInfo<RigidBody>& c) {
    FIELD(c, mass).within(0, kMaxMass);
    FIELD(c, drag).within(0, kMaxSize);
    FIELD(c, angularDrag).within(0, kMaxSize);
    FIELD(c, useGravity);
    FIELD(c, sleepThreshold).within(0, kMaxSize);
    // These two go through their setters, so a write also reaches the physics world. A change of
    // kinematic state clears the stored velocity, so a velocity meant to last has to be set after
    // it.
    c.property<bool>("isKinematic", &RigidBody::isKinematic, &RigidBody::setKinematic);
    c.property<Vec3>("velocity", &RigidBody::velocity, &RigidBody::setVelocity).within(-kMaxSize, kMaxSize);
}

// The header only declares this template. Its body is here, so the describe() of a new joint kind
// has to be in this file to use it.
template <class T>
void Joint::describeJoint(ClassInfo<T>& c) {
    FIELD(c, connectedBody);
    FIELD(c, anchor).within(-kMaxSize, kMaxSize);
    FIELD(c, axis).within(-kMaxSize, kMaxSize);
}

void HingeJoint::describe(ClassInfo<HingeJoint>& c) { describeJoint(c); }

void BallJoint::describe(ClassInfo<BallJoint>& c) {
    describeJoint(c);
    FIELD(c, swingAxis).within(-kMaxSize, kMaxSize);
    FIELD(c, swing1Limit).within(0, 180);
    FIELD(c, swing2Limit).within(0, 180);
    // The full range from -180 to 180 spans 360 degrees, so a free twist can be expressed.
    FIELD(c, lowTwistLimit).within(-180, 180);
    FIELD(c, highTwistLimit).within(-180, 180);
}

// A new component class needs a line here as well as its describe(). RigidBody is registered under
// an explicit name whose spelling differs from the class, so lookups by name must use "Rigidbody".
void registerPhysicsClasses(Registry& r) {
    r.add<BoxCollider>();
    r.add<SphereCollider>();
    r.add<CapsuleCollider>();
    r.add<MeshCollider>();
    r.add<CharacterController>();
    r.add<RigidBody>("Rigidbody");
    r.add<HingeJoint>();
    r.add<BallJoint>();
}

}  // namespace engine
