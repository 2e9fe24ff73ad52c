/*
 * Mirrors the engine's colliders, rigid bodies and joints in a Bullet world and carries the
 * simulated poses back to the transforms. A collider gets a Proxy, which owns its Bullet shape and
 * body and is looked up by a growing id. Component calls mostly just mark objects dirty; the next
 * sync compares each affected proxy with what it was built from and then leaves, moves, re-adds or
 * rebuilds it. A step runs in a fixed order: sync, queued forces, putting still colliders to
 * sleep, Bullet's own step, write-back, events. The BulletPhysics methods at the end are a thin
 * layer over Impl, where the shared state lives.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_internal.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/loader.h"

namespace engine {

using namespace bullet;

// Runs when two bounding boxes start to overlap. The cheap group and mask test goes first, both
// ways round, and the engine's own rules are asked after it.
bool BulletPhysics::Impl::Filter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    bool collides = (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
                    (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
    if (!collides) return false;
    Proxy* a = proxyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    Proxy* b = proxyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    // An object without a proxy has no layer or owner to check, so the group test alone decides.
    if (!a || !b) return true;
    return impl->pairAllowed(*a, *b);
}

namespace {
// Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms, allocated and
// cleared when the world is made. A house keeps under 200 pairs touching at once; past the pools,
// Bullet takes memory from the heap, so the size only decides what is ready at start.
btDefaultCollisionConstructionInfo poolsForAHouse() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}
}  // namespace

BulletPhysics::Impl::Impl(World& w) : world(w), config(poolsForAHouse()) {
    dw = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
    dw->setGravity(bt(gravityVec));
    // Bullet then refits the bounds of active objects alone, which is why setPose refits a moved
    // object's bounds itself.
    dw->setForceUpdateAllAabbs(false);
    dispatcher.setNearCallback(&Impl::nearCallback);
    filter.impl = this;
    dw->getPairCache()->setOverlapFilterCallback(&filter);
    // Every layer meets every other until setLayersCollide says otherwise.
    for (auto& row : matrix)
        for (bool& c : row) c = true;
}

BulletPhysics::Impl::~Impl() {
    // Constraints point at bodies, and bodies must leave through the world, so the order is
    // joints, bodies, then the world itself, while the dispatcher, broadphase and solver it was
    // given still exist.
    for (auto& j : joints)
        if (j.constraint) dw->removeConstraint(j.constraint.get());
    joints.clear();
    for (auto& p : proxies)
        if (p->body) dw->removeRigidBody(p->body.get());
    proxies.clear();
    ids.clear();
    dw.reset();
}

// Relies on `ids` being ascending and on `proxies` having the same order, position for position.
// Every insertion and removal must change both. An id whose proxy is gone gives null, so lists of
// ids may outlive their proxies.
Proxy* BulletPhysics::Impl::find(uint64_t id) const {
    // Over the ids alone: no proxy is touched on the way.
    auto it = std::lower_bound(ids.begin(), ids.end(), id);
    return it != ids.end() && *it == id ? proxies[static_cast<size_t>(it - ids.begin())].get() : nullptr;
}

bool BulletPhysics::Impl::layersCollide(int a, int b) const {
    // A layer outside 0 to 31 collides with everything; it must not be used as an index into the
    // matrix.
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return matrix[a][b];
}

bool BulletPhysics::Impl::isIgnored(const Proxy& a, const Proxy& b) const {
    if (ignored.empty()) return false;
    // The lower handle goes first so that (a, b) and (b, a) give one key. Handles are used instead
    // of proxy ids because a collider gets a new id each time it is enabled, and an ignored pair
    // has to outlast that.
    uint64_t x = packHandle(a.handle), y = packHandle(b.handle);
    return ignored.count(x < y ? PairKey{x, y} : PairKey{y, x}) != 0;
}

// Whether two colliders may touch at all (broadphase pairs, events).
bool BulletPhysics::Impl::pairAllowed(const Proxy& a, const Proxy& b) const {
    // Colliders on one object never touch each other, whatever their layers.
    if (a.object == b.object) return false;
    // Two solids neither of which is simulated never respond or report anything.
    if (!a.trigger && !b.trigger && !a.dynamic() && !b.dynamic()) return false;
    // Parts of one compound body do not collide among themselves. The null test matters: two
    // colliders without a body both have a null owner and must not count as belonging together.
    if (a.owner && a.owner == b.owner) return false;
    if (!layersCollide(a.layer, b.layer)) return false;
    return !isIgnored(a, b);
}

// Whether a controller (or any solid query for it) is blocked by `o`.
bool BulletPhysics::Impl::blocks(const Proxy& self, const Proxy& o) const {
    // Unlike pairAllowed, this lets through solids that are not simulated, since a controller has
    // to be stopped by plain static walls.
    if (&o == &self || o.object == self.object || o.trigger) return false;
    if (!layersCollide(self.layer, o.layer)) return false;
    return !isIgnored(self, o);
}

// Mirroring drops out through the absolute value, and the floor of 1e-4 keeps an object scaled to
// zero from giving a shape without extent.
Vec3 BulletPhysics::Impl::absScale(const Transform& t) {
    Vec3 s = glm::abs(t.lossyScale());
    return glm::max(s, Vec3(1e-4f));
}

// Gathers what decides the Bullet shape, with scale already worked in. refresh compares this with
// the stored key and rebuilds when they differ. For meshes it reads p.kind, so classify has to run
// before it.
ShapeKey BulletPhysics::Impl::keyOf(const Proxy& p) const {
    ShapeKey k;
    Collider* c = p.collider;
    // A controller's capsule ignores the object's scale and stands along y.
    if (auto* cc = p.controller) {
        k.type = ShapeType::Capsule;
        k.a = std::max(cc->radius, 1e-3f);
        // Half the length between the centres of the two caps: height 2 and radius 0.5 give 1 -
        // 0.5 = 0.5. A height below twice the radius gives 0, which leaves a sphere.
        k.b = std::max(0.0f, cc->height * 0.5f - k.a);
        k.axis = 1;
        k.offset = cc->center;
        return k;
    }
    Vec3 s = absScale(p.object->transform());
    k.scale = s;
    k.offset = c->center * s;
    (void)c;
    if (auto* b = p.box) {
        // Half extents, as Bullet wants them: a size of 2 at scale 1.5 gives 1.5. The minimum
        // keeps a flat box from having no thickness.
        Vec3 h = glm::max(glm::abs(b->size) * s * 0.5f, Vec3(1e-3f));
        k.type = ShapeType::Box;
        k.a = h.x, k.b = h.y, k.c = h.z;
    } else if (auto* sp = p.sphere) {
        k.type = ShapeType::Sphere;
        // A sphere cannot be stretched, so the largest axis scale wins: radius 0.5 at scale (1, 2,
        // 3) becomes 1.5.
        k.a = std::max(std::abs(sp->radius) * std::max({s.x, s.y, s.z}), 1e-3f);
    } else if (auto* cap = p.capsule) {
        int ax = std::clamp(cap->direction, 0, 2);
        // The length follows the scale of the capsule's own axis, the radius the larger of the
        // other two. With direction 0, radius 0.5, height 4 and scale (2, 1, 3), the radius is 1.5
        // and the half length 4 * 2 * 0.5 - 1.5 = 2.5.
        float along = s[ax], across = std::max(s[(ax + 1) % 3], s[(ax + 2) % 3]);
        k.type = ShapeType::Capsule;
        k.axis = ax;
        k.a = std::max(std::abs(cap->radius) * across, 1e-3f);
        k.b = std::max(0.0f, std::abs(cap->height) * along * 0.5f - k.a);
    } else if (auto* m = p.meshCollider) {
        // Mesh vertices are already relative to the object's origin, so no centre offset applies.
        k.offset = Vec3(0);
        // Leaves out an incomplete last triangle: 7 vertices count as 6.
        k.count = m->vertices.size() / 3 * 3;
        if (k.count == 0) return k;  // no triangles: nothing to collide with
        // Bullet's triangle mesh shape is meant for things that are not simulated, so a dynamic
        // body gets the convex hull of its vertices even when `convex` is off.
        k.type = (m->convex || p.kind == Kind::DynamicBody) ? ShapeType::Hull : ShapeType::Mesh;
        // A mesh is told apart by its vertex count and the two end vertices, which costs the same
        // for any size of mesh.
        k.first = m->vertices.front();
        k.last = m->vertices[k.count - 1];
    }
    return k;
}

// The fields as written, without scale or transform. They serve as a cheap first check at each
// step; the scaled key is worked out only for proxies that pass on to refresh.
ShapeFields BulletPhysics::Impl::fieldsOf(const Proxy& p) {
    ShapeFields f;
    if (auto* cc = p.controller) {
        f.center = cc->center;
        f.radius = cc->radius;
        f.height = cc->height;
        return f;
    }
    f.center = p.collider->center;
    if (auto* b = p.box) {
        f.size = b->size;
    } else if (auto* sp = p.sphere) {
        f.radius = sp->radius;
    } else if (auto* cap = p.capsule) {
        f.radius = cap->radius;
        f.height = cap->height;
        f.direction = cap->direction;
    } else if (auto* m = p.meshCollider) {
        f.count = m->vertices.size();
        if (f.count) f.first = m->vertices.front(), f.last = m->vertices.back();
        f.convex = m->convex;
    }
    return f;
}

bool BulletPhysics::Impl::fieldsChanged(const Proxy& p) const {
    // A controller is built as solid whatever its trigger flag says, so the flag is not compared
    // for it.
    if (!p.controller && p.collider->isTrigger != p.trigger) return true;
    if (p.object->layer() != p.layer) return true;
    return !(fieldsOf(p) == p.fields);
}

void BulletPhysics::Impl::makeShape(Proxy& p) {
    // The shape goes before the triangle data, because a mesh shape reads from p.mesh for as long
    // as it lives.
    p.shape.reset();
    p.mesh.reset();
    const ShapeKey& k = p.key;
    switch (k.type) {
        // Leaves p.shape null, on which build stops without making a body.
        case ShapeType::None:
            return;
        case ShapeType::Box: {
            auto box = std::make_unique<btBoxShape>(btVector3(k.a, k.b, k.c));
            // The margin shrinks with the thinnest side: a half extent of 0.05 gives 0.01, and
            // from 0.2 upwards it is 0.04.
            box->setMargin(std::min(0.04f, 0.2f * std::min({k.a, k.b, k.c})));
            p.shape = std::move(box);
            return;
        }
        case ShapeType::Sphere:
            p.shape = std::make_unique<btSphereShape>(k.a);
            return;
        case ShapeType::Capsule:
            // Bullet's capsule height runs between the cap centres, without the caps, hence twice
            // k.b and not the full height.
            if (k.axis == 0)
                p.shape = std::make_unique<btCapsuleShapeX>(k.a, 2 * k.b);
            else if (k.axis == 2)
                p.shape = std::make_unique<btCapsuleShapeZ>(k.a, 2 * k.b);
            else
                p.shape = std::make_unique<btCapsuleShape>(k.a, 2 * k.b);
            return;
        case ShapeType::Mesh:
        case ShapeType::Hull: {
            auto* m = p.meshCollider;
            if (k.type == ShapeType::Hull) {
                auto hull = std::make_unique<btConvexHullShape>();
                // The `false` puts off working out the bounds for each point; the single
                // recalcLocalAabb after the loop makes up for it and must stay.
                for (size_t i = 0; i < k.count; ++i) hull->addPoint(bt(m->vertices[i] * k.scale), false);
                hull->recalcLocalAabb();
                p.shape = std::move(hull);
                return;
            }
            p.mesh = std::make_unique<btTriangleMesh>();
            for (size_t i = 0; i + 2 < k.count; i += 3)
                p.mesh->addTriangle(bt(m->vertices[i] * k.scale), bt(m->vertices[i + 1] * k.scale),
                                    bt(m->vertices[i + 2] * k.scale));
            // The shape keeps a pointer to p.mesh, so the proxy holds both. The flags ask for
            // compressed bounds and for the tree to be built at once.
            p.shape = std::make_unique<btBvhTriangleMeshShape>(p.mesh.get(), true, true);
            return;
        }
    }
}

// The body's origin is the collider's centre and not the object's, so the scaled offset is turned
// by the object's rotation and added. writeBack does the reverse.
btTransform BulletPhysics::Impl::poseOf(const Proxy& p) const {
    const Transform& t = p.object->transform();
    // The object's rotation moves a controller's centre but does not tilt its capsule.
    if (p.controller) return btTransform(btQuaternion::getIdentity(), bt(t.position() + t.rotation() * p.key.offset));
    Quat q = t.rotation();
    return btTransform(bt(q), bt(t.position() + q * p.key.offset));
}

// Whether a world point lies inside the collider (meshes contain nothing).
bool BulletPhysics::Impl::contains(const Proxy& p, const btVector3& point) const {
    if (!p.body) return false;
    // In the body's own frame the shape is centred and aligned with the axes, which leaves simple
    // comparisons. The tolerance makes a point on the surface count as outside.
    Vec3 l = gv(p.body->getWorldTransform().invXform(point));
    const ShapeKey& k = p.key;
    const float e = kInsideTolerance;
    switch (k.type) {
        case ShapeType::Box:
            return std::abs(l.x) < k.a - e && std::abs(l.y) < k.b - e && std::abs(l.z) < k.c - e;
        case ShapeType::Sphere:
            return glm::length(l) < k.a - e;
        case ShapeType::Capsule: {
            // The nearest point on the capsule's core segment; the point is inside if it lies
            // within the radius of that. With half length 0.5, a point 0.9 along the axis is
            // measured from 0.5, so its distance is 0.4.
            float along = std::clamp(l[k.axis], -k.b, k.b);
            Vec3 axisPoint(0);
            axisPoint[k.axis] = along;
            return glm::length(l - axisPoint) < k.a - e;
        }
        default:
            return false;
    }
}

// Decides how a collider takes part in the world and, on the way, sets p.owner. It reads
// p.trigger, which the caller must have set beforehand.
Kind BulletPhysics::Impl::classify(Proxy& p) {
    p.owner = p.collider->attachedRigidbody();
    if (p.owner && !p.owner->isActiveAndEnabled()) p.owner = nullptr;
    if (p.controller) return Kind::Controller;
    RigidBody* rb = p.object->getComponent<RigidBody>();
    if (rb && !rb->isActiveAndEnabled()) rb = nullptr;
    if (rb && !p.trigger) {
        // The body takes the first enabled solid collider of its object.
        for (Collider* c : p.object->getComponents<Collider>()) {
            auto* q = static_cast<Proxy*>(c->proxy_);
            // Disabled colliders have no proxy; triggers and controllers cannot carry the body.
            if (!q || q->trigger || q->controller) continue;
            if (q == &p) return rb->isKinematic() ? Kind::KinematicBody : Kind::DynamicBody;
            // Another solid collider comes first and carries the body, so this one falls through
            // to Kinematic and follows its object.
            break;
        }
    }
    if (rb) return Kind::Kinematic;
    // A collider without a body starts as static and becomes kinematic once refresh has seen it
    // move.
    return p.moved ? Kind::Kinematic : Kind::Static;
}

void BulletPhysics::Impl::groupsOf(const Proxy& p, int& group, int& mask) const {
    switch (p.kind) {
        case Kind::Static:
            group = btBroadphaseProxy::StaticFilter;
            // Static objects leave each other out here already, before pairAllowed is asked.
            // Everything else accepts all groups.
            mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
            return;
        case Kind::DynamicBody:
            group = btBroadphaseProxy::DefaultFilter;
            mask = btBroadphaseProxy::AllFilter;
            return;
        default:
            group = btBroadphaseProxy::KinematicFilter;
            mask = btBroadphaseProxy::AllFilter;
            return;
    }
}

// Both build and readd come through here, so group, mask and gravity are set the same way each
// time.
void BulletPhysics::Impl::addToWorld(Proxy& p) {
    int group, mask;
    groupsOf(p, group, mask);
    dw->addRigidBody(p.body.get(), group, mask);
    if (p.dynamic()) p.body->setGravity(p.useGravity ? bt(gravityVec) : btVector3(0, 0, 0));
}

// Copies the RigidBody's settings into Bullet where they differ from the values last applied.
// `force` applies them all, as a newly made body needs.
void BulletPhysics::Impl::applyBodyParams(Proxy& p, bool force) {
    RigidBody* rb = p.rb;
    if (!rb || !p.body || !p.dynamic()) return;
    float mass = std::max(rb->mass, 1e-4f);
    // Has to come before gravity: Bullet turns gravity into a force by way of the mass, and the
    // body was made with mass 0.
    if (force || mass != p.mass) {
        p.mass = mass;
        btVector3 inertia(0, 0, 0);
        p.shape->calculateLocalInertia(mass, inertia);
        p.body->setMassProps(mass, inertia);
        p.body->updateInertiaTensor();
    }
    if (force || rb->drag != p.drag || rb->angularDrag != p.angularDrag) {
        p.drag = rb->drag;
        p.angularDrag = rb->angularDrag;
        // Each second v is divided by (1 + drag); Bullet damps by (1 - d) per second.
        float dt = world.time().fixedDeltaTime > 0 ? world.time().fixedDeltaTime : 0.02f;
        // Bullet multiplies velocity by (1 - d)^dt in a step, while the drag here divides it by 1
        // + dt * drag, so d is solved from that. With drag 1 and dt 0.02 a step keeps 1 / 1.02 =
        // 0.980; over 50 steps that is 0.372, giving d = 0.628.
        auto damping = [dt](float d) {
            if (d <= 0) return 0.0f;
            float perStep = 1.0f / (1.0f + dt * d);
            return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
        };
        p.body->setDamping(damping(rb->drag), damping(rb->angularDrag));
    }
    if (force || rb->sleepThreshold != p.sleepThreshold) {
        p.sleepThreshold = rb->sleepThreshold;
        p.body->setSleepingThresholds(p.sleepThreshold, p.sleepThreshold);
    }
    if (force || rb->useGravity != p.useGravity) {
        p.useGravity = rb->useGravity;
        p.body->setGravity(p.useGravity ? bt(gravityVec) : btVector3(0, 0, 0));
        // A body asleep in the air would otherwise hang there after gravity is switched on.
        if (p.useGravity) p.body->activate(true);
    }
}

// Makes shape and body from the component's present state. The order matters: classify needs the
// trigger flag, keyOf needs the kind, and makeShape needs the key. Expects a proxy with no body,
// as add and unbuild leave it.
void BulletPhysics::Impl::build(Proxy& p) {
    p.trigger = p.controller ? false : p.collider->isTrigger;
    p.layer = p.object->layer();
    p.kind = classify(p);
    p.key = keyOf(p);
    p.fields = fieldsOf(p);
    // The kind may have changed, and the watched list is chosen by kind.
    watchedDirty = true;
    makeShape(p);
    p.version = p.object->transform().version();
    // A collider without a usable shape keeps its proxy, key and fields, so a later change can
    // still be noticed and built.
    if (!p.shape) return;
    btRigidBody::btRigidBodyConstructionInfo ci(0, nullptr, p.shape.get(), btVector3(0, 0, 0));
    ci.m_startWorldTransform = poseOf(p);
    ci.m_friction = 0.6f;
    p.body = std::make_unique<btRigidBody>(ci);
    p.body->setUserPointer(&p);
    // Keeps the world's gravity from replacing the body's own, which depends on useGravity.
    p.body->setFlags(p.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    int flags = p.body->getCollisionFlags();
    if (p.kind == Kind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (p.kind == Kind::Kinematic || p.kind == Kind::KinematicBody || p.kind == Kind::Controller) {
        flags &= ~btCollisionObject::CF_STATIC_OBJECT;
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    // A trigger still has its overlaps found but pushes nothing.
    if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    p.body->setCollisionFlags(flags);
    // Lets the wake below list the new body. After a rebuild the id may then stand twice in
    // `awake`; settle drops the second entry once the first has gone to sleep.
    p.awake = false;
    if (p.kind == Kind::DynamicBody || p.kind == Kind::KinematicBody) {
        RigidBody* rb = p.object->getComponent<RigidBody>();
        p.rb = rb;
        rb->proxy_ = &p;
        // A kinematic body starts without velocity, whereas a dynamic one takes back below what
        // unbuild saved.
        if (p.kind == Kind::KinematicBody) rb->velocity_ = rb->angularVelocity_ = Vec3(0);
    }
    if (p.dynamic()) {
        // Mass 0 at construction made Bullet mark the body static. Both flags are cleared so that
        // it is simulated.
        p.body->setCollisionFlags(flags &
                                  ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT));
        applyBodyParams(p, true);
        p.body->setLinearVelocity(bt(p.rb->velocity_));
        p.body->setAngularVelocity(bt(p.rb->angularVelocity_));
    }
    // Flags and mass must be final by now, as Bullet sorts bodies into static and moving ones when
    // they are added.
    addToWorld(p);
    // Its pairs are new: test them at the next step whatever the other side does.
    wake(p);
    jointsDirty = true;
}

// Undoes build in reverse: joints first, since they point at the body, then the body, the shape it
// uses and the triangles the shape uses. Does no harm to a proxy that has no body.
void BulletPhysics::Impl::unbuild(Proxy& p) {
    if (!p.body) {
        p.shape.reset();
        p.mesh.reset();
        return;
    }
    detachJoints(p.body.get());
    if (p.rb) {
        if (p.dynamic()) {
            // Saves the velocity in the component, where the next build picks it up; a rebuild in
            // mid-fall therefore does not stop the body.
            p.rb->velocity_ = gv(p.body->getLinearVelocity());
            p.rb->angularVelocity_ = gv(p.body->getAngularVelocity());
        }
        // Another collider may have taken over the RigidBody in the meantime, and its link must
        // stay.
        if (p.rb->proxy_ == &p) p.rb->proxy_ = nullptr;
        p.rb = nullptr;
    }
    dw->removeRigidBody(p.body.get());
    p.body.reset();
    p.shape.reset();
    p.mesh.reset();
    p.mass = p.drag = p.angularDrag = p.sleepThreshold = -1;
}

// The Proxy object and its id stay the same, so pointers and pair keys held elsewhere remain
// valid. Joints are dropped and made again by syncJoints.
void BulletPhysics::Impl::rebuild(Proxy& p) {
    unbuild(p);
    build(p);
}

// Takes a collider's object out of the Bullet world and back, so that its pairs are
// filtered afresh (layer changes, ignored pairs).
void BulletPhysics::Impl::readd(Proxy& p) {
    if (!p.body) return;
    dw->removeRigidBody(p.body.get());
    addToWorld(p);
    wake(p);
}

// Ends the pairs of `p` that may no longer touch, without exit events.
void BulletPhysics::Impl::dropDisallowedPairs(const Proxy& p) {
    auto bad = [&](const PairKey& k) {
        // Looks only at pairs that involve `p`; of those, a pair goes if either side no longer has
        // a proxy or the rules now forbid it.
        if (k.first != p.id && k.second != p.id) return false;
        Proxy* a = find(k.first);
        Proxy* b = find(k.second);
        return !a || !b || !pairAllowed(*a, *b);
    };
    std::erase_if(triggerPairs, bad);
    std::erase_if(contactPairs, [&](const auto& e) { return bad(e.first); });
}

void BulletPhysics::Impl::dropPairsOf(uint64_t id) {
    auto of = [id](const PairKey& k) { return k.first == id || k.second == id; };
    std::erase_if(triggerPairs, of);
    std::erase_if(contactPairs, [&](const auto& e) { return of(e.first); });
}

void BulletPhysics::Impl::erasePair(std::vector<PairKey>& v, const PairKey& k) {
    // Needs `v` sorted by key. A key that is not there is no error.
    auto it = std::lower_bound(v.begin(), v.end(), k);
    if (it != v.end() && *it == k) v.erase(it);
}

void BulletPhysics::Impl::erasePair(std::vector<std::pair<PairKey, Contact>>& v, const PairKey& k) {
    auto it = std::lower_bound(v.begin(), v.end(), k, [](const auto& e, const PairKey& x) { return e.first < x; });
    if (it != v.end() && it->first == k) v.erase(it);
}

// Calling it twice, or for a destroyed collider, does nothing.
void BulletPhysics::Impl::add(Collider& c) {
    if (c.proxy_ || c.destroyed()) return;
    auto up = std::make_unique<Proxy>();
    Proxy& p = *up;
    // Ids only grow, so appending below keeps `ids` sorted without any search.
    p.id = nextId++;
    p.collider = &c;
    p.handle = c.handle();
    p.object = &c.gameObject();
    p.controller = dynamic_cast<CharacterController*>(&c);
    p.box = dynamic_cast<BoxCollider*>(&c);
    p.sphere = dynamic_cast<SphereCollider*>(&c);
    p.capsule = dynamic_cast<CapsuleCollider*>(&c);
    p.meshCollider = dynamic_cast<MeshCollider*>(&c);
    // Set before build, because classify finds the colliders of an object through this pointer.
    c.proxy_ = &p;
    proxies.push_back(std::move(up));
    ids.push_back(p.id);
    build(p);
    // Lets a sync outside a step read the fields again, as they may be written after the collider
    // was enabled.
    fresh.push_back(p.id);
    // A new solid collider may take over or join an object's body.
    if (p.object->getComponent<RigidBody>()) markDirty(*p.object);
}

void BulletPhysics::Impl::remove(Collider& c) {
    auto* p = static_cast<Proxy*>(c.proxy_);
    if (!p) return;
    // Read before unbuild, which clears p->rb.
    bool hadBody = p->rb != nullptr;
    unbuild(*p);
    dropPairsOf(p->id);
    c.proxy_ = nullptr;
    // Copied because erasing from `proxies` destroys *p.
    uint64_t id = p->id;
    watchedDirty = true;
    auto at = std::lower_bound(ids.begin(), ids.end(), id);
    if (at != ids.end() && *at == id) {
        proxies.erase(proxies.begin() + (at - ids.begin()));
        ids.erase(at);
        ++proxiesRemoved;
    }
    // Another solid collider of the object may now have to carry the body.
    if (hadBody) markDirty(c.gameObject());
}

// Queues an object once, however often it is marked. A handle is kept and not a pointer, since the
// object may be destroyed before the next sync.
void BulletPhysics::Impl::markDirty(GameObject& o) {
    Handle h = o.handle();
    if (dirtySet.insert(packHandle(h)).second) dirtyObjects.push_back(h);
}

// Moves a body to its object's pose without a rebuild; the shape must still fit, which refresh
// checks first.
void BulletPhysics::Impl::setPose(Proxy& p) {
    if (!p.body) return;
    btTransform tr = poseOf(p);
    p.body->setWorldTransform(tr);
    if (p.dynamic()) {
        // A teleport: no swept motion, the velocity is kept.
        p.body->setInterpolationWorldTransform(tr);
        p.body->activate(true);
    }
    dw->updateSingleAabb(p.body.get());
    wake(p);
}

// Gives a moved or new collider that is not dynamic one more step of pair tests. Dynamic bodies
// are left to Bullet's own sleeping.
void BulletPhysics::Impl::wake(Proxy& p) {
    if (!p.body || p.dynamic()) return;
    // Noted even if it is awake already, since this is what keeps settle from putting it to sleep.
    p.movedStep = stepCount;
    if (p.awake) return;
    p.awake = true;
    awake.push_back(p.id);
    // Kinematic colliders are moved by us, never by Bullet's own sleeping rules.
    p.body->forceActivationState(p.kind == Kind::Static ? ACTIVE_TAG : DISABLE_DEACTIVATION);
}

// Has to run after sync and before stepCount goes up: a collider moved for this step then still
// carries the current number and stays awake. One step later the numbers differ and it sleeps,
// unless it moved again.
void BulletPhysics::Impl::settle() {
    size_t keep = 0;
    for (uint64_t id : awake) {
        Proxy* p = find(id);
        if (!p || !p->awake || !p->body) continue;
        if (p->movedStep == stepCount) {
            // Packs the list in place: if only 5 of {3, 5, 9} moved, it ends as {5}. Ids without a
            // proxy or body drop out too.
            awake[keep++] = id;
            continue;
        }
        // Still since the last step: Bullet skips pairs whose two sides sleep, and their contacts
        // (a trigger's overlap that lasts) stay as they were. A kinematic collider at rest has no
        // velocity, as Bullet would have found from its unchanged pose.
        p->awake = false;
        p->body->forceActivationState(ISLAND_SLEEPING);
        if (p->kind != Kind::Static) {
            p->body->setLinearVelocity(btVector3(0, 0, 0));
            p->body->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
    awake.resize(keep);
}

// `full` also looks at field changes (sizes, trigger flag, layer, body settings).
void BulletPhysics::Impl::refresh(Proxy& p, bool full, bool reclassify) {
    // The version tells whether the transform was written since the proxy last took its pose.
    uint64_t v = p.object->transform().version();
    bool moved = v != p.version;
    if (!full && !moved && !reclassify) return;
    if (moved) p.moved = true;
    bool trig = p.controller ? false : p.collider->isTrigger;
    bool need = false;
    // The kind is worked out again only where it can change: a switched trigger flag, a marked
    // object, or the first move of a static collider.
    if (trig != p.trigger || reclassify || (moved && p.kind == Kind::Static)) {
        bool oldTrig = p.trigger;
        // classify reads the flag from the proxy, so the new value is lent for the call and the
        // old one put back for the comparison below.
        p.trigger = trig;
        Kind k = classify(p);
        p.trigger = oldTrig;
        need = k != p.kind || trig != p.trigger;
    }
    // A move counts as well, because scale is part of the transform and of the key.
    if (!need && (full || moved)) need = !(keyOf(p) == p.key);
    if (need) {
        rebuild(p);
        return;
    }
    int layer = p.object->layer();
    if (layer != p.layer) {
        p.layer = layer;
        readd(p);
        dropDisallowedPairs(p);
    }
    if (moved) setPose(p);
    p.version = v;
    p.fields = fieldsOf(p);
    if (full) applyBodyParams(p, false);
}

// The dynamic_cast is done once per component class and remembered; a component without class info
// is cast each time.
bool BulletPhysics::Impl::isCollider(Component& c) {
    const ComponentClass* cls = c.classInfo();
    if (!cls) return dynamic_cast<Collider*>(&c) != nullptr;
    auto [it, added] = colliderClasses.try_emplace(cls, false);
    if (added) it->second = dynamic_cast<Collider*>(&c) != nullptr;
    return it->second;
}

// Collects the colliders of an object and of everything below it, since children move with their
// parent. Some may not need work; refresh finds that out from the version.
void BulletPhysics::Impl::collectMoved(GameObject& o) {
    walk.clear();
    walk.push_back(&o);
    while (!walk.empty()) {
        GameObject* g = walk.back();
        walk.pop_back();
        for (auto& c : g->components())
            if (isCollider(*c))
                if (auto* p = static_cast<Proxy*>(static_cast<Collider*>(c.get())->proxy_)) toRefresh.push_back(p);
        walk.insert(walk.end(), g->children().begin(), g->children().end());
    }
}

// The proxies that are not static, listed again only after a build or removal. The pointers in it
// are good until the next removal.
const std::vector<Proxy*>& BulletPhysics::Impl::watchedNow() {
    if (watchedDirty) {
        watched.clear();
        for (auto& p : proxies)
            if (p->kind != Kind::Static)
                watched.push_back(p.get());
            else
                p->preVelocity = Vec3(0);  // and so it stays: the step looks only at the watched
        watchedDirty = false;
    }
    return watched;
}

// Brings the Bullet world up to date with the objects. `full` is for a step; without it, changes
// to the fields of an unmarked collider wait for the next step.
void BulletPhysics::Impl::sync(bool full) {
    if (!fresh.empty()) {
        auto ids = std::move(fresh);
        fresh.clear();
        if (!full)
            for (uint64_t id : ids)
                if (Proxy* p = find(id)) refresh(*p, true, false);
    }
    if (!dirtyObjects.empty()) {
        auto dirty = std::move(dirtyObjects);
        dirtyObjects.clear();
        // Must be emptied together with the list: a handle left here would keep markDirty from
        // ever queuing that object again.
        dirtySet.clear();
        for (Handle h : dirty) {
            auto* o = static_cast<GameObject*>(world.resolve(h));
            if (!o) continue;
            for (Collider* c : o->getComponents<Collider>())
                if (auto* p = static_cast<Proxy*>(c->proxy_)) refresh(*p, true, true);
        }
        jointsDirty = true;
    }
    // Only what moved (the objects written since the last sync, and what hangs under them) and,
    // at a step, the colliders that are not static whose fields were written and the bodies
    // (whose settings are read at each step) are looked at; in the order they were enabled.
    toRefresh.clear();
    // With no transform written since the last sync, the search for moved objects is skipped
    // altogether.
    if (world.transformStamp() != syncedStamp) {
        world.takeMovedObjects(movedObjects);
        // A moved object under another moved one is walked with it (an animated skeleton moves
        // every bone of a chain): only the topmost are walked.
        movedSet.clear();
        for (Handle h : movedObjects)
            if (auto* o = static_cast<GameObject*>(world.resolve(h))) movedSet.push_back(o);
        // Sorted by address for the binary search below; the order means nothing else.
        std::sort(movedSet.begin(), movedSet.end());
        for (Handle h : movedObjects) {
            auto* o = static_cast<GameObject*>(world.resolve(h));
            if (!o) continue;
            bool under = false;
            for (GameObject* up = o->parent(); up && !under; up = up->parent())
                under = std::binary_search(movedSet.begin(), movedSet.end(), up);
            if (!under) collectMoved(*o);
        }
        syncedStamp = world.transformStamp();
    }
    if (full) {
        // Simulated bodies go in regardless, since fieldsChanged does not look at mass, drag or
        // the other body settings.
        for (Proxy* p : watchedNow())
            if ((p->rb && p->dynamic()) || fieldsChanged(*p)) toRefresh.push_back(p);
    }
    // Ids follow the order of enabling, so the outcome does not hang on how the objects were
    // walked. Sorting also puts duplicates side by side for the unique below.
    std::sort(toRefresh.begin(), toRefresh.end(), [](const Proxy* a, const Proxy* b) { return a->id < b->id; });
    toRefresh.erase(std::unique(toRefresh.begin(), toRefresh.end()), toRefresh.end());
    // Refreshing rebuilds in place: it adds and removes no proxy.
    for (Proxy* p : toRefresh) refresh(*p, full, false);
    // Last, because the refreshes above may have replaced bodies that joints need.
    if (jointsDirty) syncJoints();
}

// A constraint refers to its bodies, so it must go before one of them is destroyed. The record
// stays in `joints`, and syncJoints makes a new constraint when it can.
void BulletPhysics::Impl::detachJoints(btRigidBody* body) {
    for (auto& j : joints)
        if (j.constraint && (j.a == body || j.b == body)) dropConstraint(j);
}

void BulletPhysics::Impl::dropConstraint(JointRec& j) {
    if (!j.constraint) return;
    dw->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.a = j.b = nullptr;
    if (auto* joint = static_cast<Joint*>(static_cast<Component*>(world.resolve(j.joint))))
        joint->constraint_ = nullptr;
    jointsDirty = true;
}

// Switching on only adds a record; the constraint is made at the next sync, when both bodies have
// had the chance to be built. Switching off takes out constraint and record at once.
void BulletPhysics::Impl::jointChanged(Joint& joint, bool on) {
    auto it = std::find_if(joints.begin(), joints.end(), [&](const JointRec& r) { return r.joint == joint.handle(); });
    if (!on || joint.destroyed()) {
        if (it != joints.end()) {
            dropConstraint(*it);
            joints.erase(it);
        }
        joint.constraint_ = nullptr;
        return;
    }
    if (it == joints.end()) joints.push_back(JointRec{joint.handle(), nullptr, nullptr, nullptr});
    jointsDirty = true;
}

// Null for a disabled RigidBody or one whose collider has not been built. A kinematic body does
// count, so joints can hang from it.
btRigidBody* BulletPhysics::Impl::simulated(RigidBody* rb) {
    if (!rb || !rb->isActiveAndEnabled()) return nullptr;
    auto* p = static_cast<Proxy*>(rb->proxy_);
    return p ? p->body.get() : nullptr;
}

namespace {

// Angles from 180 degrees on (a swing) or 360 (a twist range) are no limit at all.
constexpr float kFreeSwing = 180 - 1e-3f;
constexpr float kFreeTwist = 360 - 1e-3f;
// What Bullet's cone-twist is given for a free swing or twist: a span it never reaches.
constexpr btScalar kNoLimit = 1e6f;
// A limit eased in over its last fifth, and twice the world's solver iterations for ball joints
// alone: a ragdoll's limbs landing against their limits otherwise pull tenths of a metre out of
// their sockets, and lying on the floor they never come quite still. Contacts and hinges keep
// the world's count.
constexpr btScalar kLimitSoftness = 0.8f;
constexpr int kBallIterations = 20;

btVector3 unitOr(Vec3 v, Vec3 fallback) {
    Vec3 n = normalizeSafe(v);
    return bt(n == Vec3(0) ? fallback : n);
}

// The joint's frame in body A: x along `axis`, z along `swingAxis` made square to it, y = z × x,
// as Bullet's cone-twist measures its twist about x and its swings about z and y.
btMatrix3x3 ballFrame(const BallJoint& j) {
    btVector3 x = unitOr(j.axis, Vec3(1, 0, 0));
    btVector3 z = unitOr(j.swingAxis, Vec3(0, 1, 0));
    // Takes away the part of z that lies along x. If the two axes are parallel nothing is left,
    // and any direction square to x is used: for both at (1, 0, 0), z becomes (0, 0, 1) and y (0,
    // 1, 0).
    z -= x * x.dot(z);
    if (z.length2() < 1e-8f) z = x.cross(std::abs(x.y()) < 0.9f ? btVector3(0, 1, 0) : btVector3(1, 0, 0));
    z.normalize();
    btVector3 y = z.cross(x);
    // The three axes are the columns, though the constructor takes its values row by row.
    return btMatrix3x3(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
}

}  // namespace

std::unique_ptr<btTypedConstraint> BulletPhysics::Impl::makeConstraint(const Joint& joint, const Proxy& pa,
                                                                       btRigidBody* a, btRigidBody* b) const {
    const Transform& t = joint.gameObject().transform();
    // The anchor and axis are in the object's frame; the body's frame is offset by the centre.
    Vec3 s = absScale(t);
    // For anchor (0, 1, 0), scale 2 and a collider centre of (0, 0.5, 0), the offset is (0, 1, 0)
    // and the pivot (0, 2, 0) - (0, 1, 0) = (0, 1, 0).
    btVector3 pivotA = bt(joint.anchor * s - pa.key.offset);
    auto* ball = dynamic_cast<const BallJoint*>(&joint);
    // Every joint that is not a ball joint becomes a hinge; without a second body it is fixed to
    // the world.
    if (!ball) {
        btVector3 axisA = unitOr(joint.axis, Vec3(1, 0, 0));
        if (!b) return std::make_unique<btHingeConstraint>(*a, pivotA, axisA);
        // Body A's pivot and axis are carried through world space into B's frame, so the joint
        // takes the present poses as its rest position and starts without a pull.
        btVector3 worldPivot = a->getWorldTransform() * pivotA;
        btVector3 worldAxis = a->getWorldTransform().getBasis() * axisA;
        btVector3 pivotB = b->getWorldTransform().invXform(worldPivot);
        btVector3 axisB = b->getWorldTransform().getBasis().transpose() * worldAxis;
        return std::make_unique<btHingeConstraint>(*a, *b, pivotA, pivotB, axisA, axisB);
    }
    float swing1 = std::clamp(ball->swing1Limit, 0.0f, 180.0f), swing2 = std::clamp(ball->swing2Limit, 0.0f, 180.0f);
    // The twist limits may be given in either order.
    float low = std::min(ball->lowTwistLimit, ball->highTwistLimit);
    float high = std::max(ball->lowTwistLimit, ball->highTwistLimit);
    bool freeTwist = !(high - low < kFreeTwist);
    // With no angle limited, a plain point constraint does the job.
    if (swing1 >= kFreeSwing && swing2 >= kFreeSwing && freeTwist) {
        std::unique_ptr<btPoint2PointConstraint> socket;
        if (!b)
            socket = std::make_unique<btPoint2PointConstraint>(*a, pivotA);
        else
            socket = std::make_unique<btPoint2PointConstraint>(
                *a, *b, pivotA, b->getWorldTransform().invXform(a->getWorldTransform() * pivotA));
        socket->setOverrideNumSolverIterations(kBallIterations);
        return socket;
    }
    // Both frames agree at the rest pose. Bullet holds the twist within a span either side of
    // frame A's; turning frame A by the middle of the range about the axis puts that span over
    // the range.
    btTransform frameA(ballFrame(*ball), pivotA);
    // Without a second body, Bullet's shared fixed body stands in, as the constraint below needs
    // two.
    btRigidBody& other = b ? *b : btTypedConstraint::getFixedBody();
    // Worked out before frame A is turned; otherwise the turn would go into both frames and cancel
    // out.
    btTransform frameB = other.getWorldTransform().inverse() * a->getWorldTransform() * frameA;
    // For a twist from -20 to 60 degrees the middle is 20 and the span either side 40, which
    // covers the range again.
    float middle = freeTwist ? 0.0f : (low + high) * 0.5f;
    frameA.setBasis(frameA.getBasis() * btMatrix3x3(btQuaternion(btVector3(1, 0, 0), -middle * kDeg2Rad)));
    auto cone = std::make_unique<btConeTwistConstraint>(*a, other, frameA, frameB);
    auto span = [](float deg, bool free) { return free ? kNoLimit : static_cast<btScalar>(deg * kDeg2Rad); };
    cone->setLimit(span(swing1, swing1 >= kFreeSwing), span(swing2, swing2 >= kFreeSwing),
                   span((high - low) * 0.5f, freeTwist), kLimitSoftness);
    cone->setOverrideNumSolverIterations(kBallIterations);
    return cone;
}

// Makes each joint's constraint agree with the bodies that exist now. Calling it again with
// nothing changed leaves the constraints alone.
void BulletPhysics::Impl::syncJoints() {
    jointsDirty = false;
    for (size_t i = 0; i < joints.size();) {
        JointRec& j = joints[i];
        auto* joint = static_cast<Joint*>(static_cast<Component*>(world.resolve(j.joint)));
        if (!joint) {
            // The Joint itself is gone, so only the constraint and the record are left to clear.
            if (j.constraint) dw->removeConstraint(j.constraint.get());
            joints.erase(joints.begin() + static_cast<long>(i));
            continue;
        }
        ++i;
        RigidBody* rbA = joint->gameObject().getComponent<RigidBody>();
        btRigidBody* a = simulated(rbA);
        RigidBody* rbB = joint->connectedBody.get();
        btRigidBody* b = simulated(rbB);
        // A joint without a connected body is held by the world. If one is named but not built,
        // the joint waits; it is not tied to the world instead.
        bool want = a && (!rbB || b) && a != b;
        if (!want) {
            if (j.constraint) dropConstraint(j);
            // dropConstraint has just set this, but the joint has been dealt with; left set, it
            // would bring on another pass at the next sync.
            jointsDirty = false;
            continue;
        }
        // Comparing addresses is enough, because detachJoints clears both before a body is
        // destroyed. Keeping the constraint also keeps its rest pose.
        if (j.constraint && j.a == a && j.b == b) continue;
        if (j.constraint) dropConstraint(j);
        j.constraint = makeConstraint(*joint, *static_cast<Proxy*>(rbA->proxy_), a, b);
        j.a = a;
        j.b = b;
        // The `true` stops the two joined bodies from colliding with each other.
        dw->addConstraint(j.constraint.get(), true);
        a->activate(true);
        if (b) b->activate(true);
        joint->constraint_ = j.constraint.get();
    }
    jointsDirty = false;
}

// Static colliders have no velocity and take no forces: only the others are looked at.
void BulletPhysics::Impl::flushForces() {
    for (Proxy* wp : watchedNow()) {
        Proxy& p = *wp;
        if (!p.body) continue;
        // The final value for a kinematic collider; a dynamic body is read again below, after its
        // impulses.
        p.preVelocity = gv(p.body->getLinearVelocity());
        RigidBody* rb = p.rb;
        if (!rb || !p.dynamic()) continue;
        btRigidBody& b = *p.body;
        bool any = false;
        // A force acts over the coming step, while an impulse changes the velocity at once. The
        // second reading of preVelocity therefore includes impulses but not forces.
        if (rb->force_ != Vec3(0) || rb->torque_ != Vec3(0)) {
            b.applyCentralForce(bt(rb->force_));
            b.applyTorque(bt(rb->torque_));
            any = true;
        }
        if (rb->impulse_ != Vec3(0) || rb->angularImpulse_ != Vec3(0)) {
            b.applyCentralImpulse(bt(rb->impulse_));
            b.applyTorqueImpulse(bt(rb->angularImpulse_));
            any = true;
        }
        // Cleared so that what was asked for acts in one step only.
        rb->force_ = rb->torque_ = rb->impulse_ = rb->angularImpulse_ = Vec3(0);
        // Woken only if something was applied, so that resting bodies can stay asleep.
        if (any) b.activate(true);
        p.preVelocity = gv(b.getLinearVelocity());
    }
    // Forces written to bodies that are not simulated (kinematic, no collider) do nothing.
    for (Proxy* p : watched)
        if (p->rb && !p->dynamic()) p->rb->force_ = p->rb->torque_ = p->rb->impulse_ = p->rb->angularImpulse_ = Vec3(0);
}

void BulletPhysics::Impl::writeBack() {
    auto write = [](Proxy& p) {
        const btTransform& tr = p.body->getWorldTransform();
        Quat q = gq(tr.getRotation());
        // Takes the centre offset off again, as the body's origin is the collider's centre and the
        // transform's is not.
        Vec3 pos = gv(tr.getOrigin()) - q * p.key.offset;
        Transform& t = p.object->transform();
        t.setPosition(pos);
        t.setRotation(q);
        // Notes our own write as seen. Without this the next sync would take it for a teleport.
        p.version = t.version();
    };
    // A body under another one (the parts of a ragdoll laid out as a tree) is written after the
    // bodies above it: writing one moves everything under it, which would carry a part written
    // before it away from where its own body lies.
    nestedWrites.clear();
    for (Proxy* wp : watchedNow()) {
        Proxy& p = *wp;
        // A sleeping body has not moved, and kinematic ones get their pose from the transform, so
        // neither is written.
        if (!p.dynamic() || !p.body || !p.body->isActive()) continue;
        if (!p.object->parent()) {
            write(p);
            continue;
        }
        int depth = 0;
        // Counts the parents above the object, so that a shallower body sorts first.
        for (const GameObject* o = p.object; o->parent(); o = o->parent()) ++depth;
        nestedWrites.emplace_back(depth, &p);
    }
    std::stable_sort(nestedWrites.begin(), nestedWrites.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, p] : nestedWrites) write(*p);
    // The bodies' own colliders are up to date; children and further colliders follow at the
    // next sync.
}

void BulletPhysics::Impl::step(float dt) {
    sync(true);
    flushForces();
    settle();
    ++stepCount;
    pairsTested = 0;
    // With 0 substeps Bullet advances by exactly dt in one go, without splitting or interpolating;
    // the caller has to supply the fixed rate.
    dw->stepSimulation(dt, 0);
    writeBack();
    deliverEvents();
}

void BulletPhysics::Impl::ignore(Collider* a, Collider* b, bool on) {
    if (!a || !b || a == b) return;
    uint64_t x = packHandle(a->handle()), y = packHandle(b->handle());
    PairKey k = x < y ? PairKey{x, y} : PairKey{y, x};
    // Tells whether the pair's state really changed, so that repeated calls do not disturb the
    // world.
    bool changed = on ? ignored.insert(k).second : ignored.erase(k) > 0;
    if (!changed) return;
    auto* pa = static_cast<Proxy*>(a->proxy_);
    auto* pb = static_cast<Proxy*>(b->proxy_);
    if (!pa || !pb) return;
    if (on) {
        // Live pairs are keyed by proxy id, unlike the ignored set with its handles. They are
        // dropped without an exit event.
        PairKey pk = pairKey(*pa, *pb);
        erasePair(triggerPairs, pk);
        erasePair(contactPairs, pk);
    }
    // Taking out one side is enough, since that ends the pair and makes it be filtered again.
    readd(*pb);
}

void BulletPhysics::Impl::forgetIgnores(const Collider& c) {
    uint64_t x = packHandle(c.handle());
    for (auto it = ignored.begin(); it != ignored.end();)
        it = (it->first == x || it->second == x) ? ignored.erase(it) : std::next(it);
}

// ================================================================ BulletPhysics

BulletPhysics::BulletPhysics(World& world) : impl_(std::make_unique<Impl>(world)) {}
// Defined here, where Impl is a complete type, as unique_ptr needs to delete it.
BulletPhysics::~BulletPhysics() = default;

void BulletPhysics::ignoreCollision(Collider* a, Collider* b, bool ignore) { impl_->ignore(a, b, ignore); }

bool BulletPhysics::collisionIgnored(const Collider* a, const Collider* b) const {
    if (!a || !b) return false;
    uint64_t x = packHandle(a->handle()), y = packHandle(b->handle());
    return impl_->ignored.count(x < y ? PairKey{x, y} : PairKey{y, x}) != 0;
}

bool BulletPhysics::layersCollide(int a, int b) const { return impl_->layersCollide(a, b); }

void BulletPhysics::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (impl_->matrix[a][b] == collide) return;
    // Both halves are written, because layersCollide looks up just one of them.
    impl_->matrix[a][b] = impl_->matrix[b][a] = collide;
    // Pairs are filtered when they form: put the affected colliders in afresh.
    for (auto& p : impl_->proxies)
        if (p->layer == a || p->layer == b) {
            // Bullet keeps pairs that have already formed, so a changed matrix alone would not
            // reach colliders that overlap now.
            impl_->readd(*p);
            impl_->dropDisallowedPairs(*p);
        }
}

Vec3 BulletPhysics::gravity() const { return impl_->gravityVec; }

void BulletPhysics::setGravity(Vec3 g) {
    impl_->gravityVec = g;
    impl_->dw->setGravity(bt(g));
    for (auto& p : impl_->proxies)
        if (p->dynamic() && p->body) {
            // The bodies ignore the world's gravity, so each has to be given the new value; waking
            // them lets those at rest react.
            p->body->setGravity(p->useGravity ? bt(g) : btVector3(0, 0, 0));
            p->body->activate(true);
        }
}

// Reads the physics settings. Missing settings keep their present values, and a bad one is logged
// and passed over, so one mistake does not cost the rest.
void BulletPhysics::configure(const nlohmann::json& cfg, const std::vector<std::string>& layerNames) {
    Log& log = impl_->world.log();
    const std::string where = "project.json: physics";
    if (cfg.is_null()) return;
    if (!cfg.is_object()) {
        log.write(where + ": expected an object; using the defaults");
        return;
    }
    if (cfg.contains("gravity")) {
        auto& g = cfg["gravity"];
        // Beyond 100 m/s² (ten times the Earth's) a body crosses a room within one step.
        constexpr double kMaxGravity = 100;
        if (g.is_array() && g.size() == 3 && g[0].is_number() && g[1].is_number() && g[2].is_number()) {
            double x = g[0].get<double>(), y = g[1].get<double>(), z = g[2].get<double>();
            // Checked as doubles, before the cast to float. (0, -9.81, 0) passes; (80, 80, 0) has
            // a length of 113 and is refused.
            if (std::isfinite(x) && std::isfinite(y) && std::isfinite(z) &&
                std::sqrt(x * x + y * y + z * z) <= kMaxGravity)
                setGravity(Vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
            else
                log.write(where + ".gravity: " + g.dump() + " is over 100 m/s²; keeping " + "(" +
                          std::to_string(gravity().x) + ", " + std::to_string(gravity().y) + ", " +
                          std::to_string(gravity().z) + ")");
        } else {
            log.write(where + ".gravity: expected [x, y, z]");
        }
    }
    if (cfg.contains("ignoreLayerCollisions")) {
        auto& list = cfg["ignoreLayerCollisions"];
        if (!list.is_array()) {
            log.write(where + ".ignoreLayerCollisions: expected a list of [layer, layer] pairs");
            return;
        }
        // Accepts a number from 0 to 31 or a layer name, whose position in the list is its number:
        // the second name is layer 1. An empty string matches no layer.
        auto layerOf = [&](const nlohmann::json& j, int& out) {
            if (j.is_number_integer()) {
                out = j.get<int>();
                return out >= 0 && out <= 31;
            }
            if (j.is_string()) {
                auto it = std::find(layerNames.begin(), layerNames.end(), j.get<std::string>());
                if (it == layerNames.end() || j.get<std::string>().empty()) return false;
                out = static_cast<int>(it - layerNames.begin());
                return true;
            }
            return false;
        };
        for (size_t i = 0; i < list.size(); ++i) {
            auto& e = list[i];
            int a = 0, b = 0;
            if (!e.is_array() || e.size() != 2) {
                log.write(where + ".ignoreLayerCollisions[" + std::to_string(i) + "]: expected [layer, layer]");
                continue;
            }
            if (!layerOf(e[0], a) || !layerOf(e[1], b)) {
                // Reports the entry at fault: if the first one resolves, it must be the second.
                log.write(where + ".ignoreLayerCollisions[" + std::to_string(i) + "]: unknown layer " +
                          (layerOf(e[0], a) ? e[1].dump() : e[0].dump()));
                continue;
            }
            setLayersCollide(a, b, false);
        }
    }
}

void BulletPhysics::syncTransforms() { impl_->sync(false); }

size_t BulletPhysics::objectCount() const { return static_cast<size_t>(impl_->dw->getNumCollisionObjects()); }

void BulletPhysics::setExactRays(bool on) { impl_->exactRays = on; }

size_t BulletPhysics::pairsTested() const { return impl_->pairsTested; }

// Records still waiting for a body have no constraint and are not counted.
size_t BulletPhysics::jointCount() const {
    size_t n = 0;
    for (auto& j : impl_->joints) n += j.constraint ? 1 : 0;
    return n;
}

void BulletPhysics::fixedStep(float dt) { impl_->step(dt); }

void BulletPhysics::sceneLoaded(const std::string&) {
    // Every collider of the old scene left through its disable call; make sure nothing of a
    // collider that is gone is left behind.
    for (size_t i = 0; i < impl_->proxies.size();) {
        Proxy& p = *impl_->proxies[i];
        // A collider that is gone no longer resolves to the same component. The index goes up only
        // when nothing is erased, as erasing moves the next proxy into this place.
        if (impl_->world.resolve(p.handle) != static_cast<Component*>(p.collider)) {
            impl_->unbuild(p);
            impl_->dropPairsOf(p.id);
            impl_->proxies.erase(impl_->proxies.begin() + static_cast<long>(i));
            impl_->ids.erase(impl_->ids.begin() + static_cast<long>(i));
            ++impl_->proxiesRemoved;
            impl_->watchedDirty = true;
        } else {
            ++i;
        }
    }
    // The poses pairs were last tested at are forgotten with the colliders that are gone.
    std::erase_if(impl_->tested,
                  [&](const auto& e) { return !impl_->find(e.first.first) || !impl_->find(e.first.second); });
}

void BulletPhysics::colliderEnabled(Collider& c) { impl_->add(c); }
void BulletPhysics::colliderDisabled(Collider& c) { impl_->remove(c); }
// Ignored pairs are forgotten only here; a collider that is merely disabled keeps them for when it
// returns.
void BulletPhysics::colliderDestroyed(Collider& c) {
    impl_->remove(c);
    impl_->forgetIgnores(c);
}

void BulletPhysics::colliderChanged(Collider& c) {
    // Without a proxy there is nothing to update, and enabling the collider reads its fields
    // anyway.
    if (c.proxy_) impl_->markDirty(c.gameObject());
}

// Marks the body's object and everything below it, so that the next sync classifies their
// colliders again.
void BulletPhysics::bodyChanged(RigidBody& rb) {
    impl_->markDirty(rb.gameObject());
    // Children's colliders count it as their attached body too.
    std::vector<GameObject*> stack(rb.gameObject().children().begin(), rb.gameObject().children().end());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        impl_->markDirty(*o);
        stack.insert(stack.end(), o->children().begin(), o->children().end());
    }
}

void BulletPhysics::jointChanged(Joint& j, bool on) { impl_->jointChanged(j, on); }

// Saves the velocity before cutting the link, since unbuild can no longer reach the RigidBody
// afterwards. The collider stays in the world until the next sync rebuilds it.
void BulletPhysics::bodyGone(RigidBody& rb) {
    if (auto* p = static_cast<Proxy*>(rb.proxy_)) {
        if (p->dynamic() && p->body) {
            rb.velocity_ = gv(p->body->getLinearVelocity());
            rb.angularVelocity_ = gv(p->body->getAngularVelocity());
        }
        p->rb = nullptr;
        rb.proxy_ = nullptr;
    }
    bodyChanged(rb);
}

Vec3 BulletPhysics::bodyVelocity(const RigidBody& rb, bool angular) const {
    auto* p = static_cast<Proxy*>(rb.proxy_);
    // Bullet holds the true velocity only while the body is simulated; otherwise the value kept in
    // the component counts.
    if (!p || !p->body || !p->dynamic()) return angular ? rb.angularVelocity_ : rb.velocity_;
    return gv(angular ? p->body->getAngularVelocity() : p->body->getLinearVelocity());
}

void BulletPhysics::setBodyVelocity(RigidBody& rb, Vec3 v, bool angular) {
    (angular ? rb.angularVelocity_ : rb.velocity_) = v;
    auto* p = static_cast<Proxy*>(rb.proxy_);
    if (!p || !p->body || !p->dynamic()) return;
    if (angular)
        p->body->setAngularVelocity(bt(v));
    else
        p->body->setLinearVelocity(bt(v));
    // A sleeping body would not move despite its new velocity.
    p->body->activate(true);
}

bool BulletPhysics::bodySleeping(const RigidBody& rb) const {
    auto* p = static_cast<Proxy*>(rb.proxy_);
    return p && p->body && p->dynamic() && !p->body->isActive();
}

// The collider that carries the body, which is the first enabled solid one on its object; null
// while none is built.
Collider* BulletPhysics::bodyCollider(const RigidBody& rb) const {
    auto* p = static_cast<Proxy*>(rb.proxy_);
    return p ? p->collider : nullptr;
}

BulletPhysics* physicsOf(World& w) { return w.system<BulletPhysics>(); }

void installPhysics(World& w, Project* project) {
    // Calling it again changes nothing, and the settings are not read a second time.
    if (w.system<BulletPhysics>()) return;
    auto& p = w.addSystemAs<PhysicsWorld, BulletPhysics>(w);
    if (project && project->config().is_object() && project->config().contains("physics"))
        p.configure(project->config()["physics"], project->layers());
}

}  // namespace engine
