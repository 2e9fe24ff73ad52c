/*
 * Keeps a Bullet world in step with the scene's colliders, bodies and joints, steps it, and turns
 * its results back into transforms, events and query answers. Each enabled collider has a record
 * that ties it to its Bullet shape and body; the record's ascending id orders events and breaks
 * ties in queries. Scene changes are mostly noted as dirty marks and version numbers, then applied
 * by one sync, which runs in full before a step and in a lighter form before queries and
 * controller moves. A step syncs, hands over forces, lets Bullet simulate, writes poses back and
 * then tells components about touching pairs. Handlers may disable or destroy objects, so delivery
 * works from ids and handles and looks them up again before each call.
 */
#include "engine/physics/bullet_physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/loader.h"

namespace engine {

namespace {

constexpr float kMinMove = 1e-4f;      // shorter controller segments are not made at all
constexpr float kRayFar = 1e4f;        // "infinite" rays stop here
constexpr float kContactSlop = 0.01f;  // contact points nearer than this count as touching
// A point must lie deeper than this inside a shape for contains() to accept it, so a ray that
// starts right on a surface can still hit that collider.
constexpr float kInsideTolerance = 1e-4f;

inline btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 gv(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
// Quat's constructor takes w first while btQuaternion takes it last, so the component order
// differs between the two conversions on purpose.
inline Quat gq(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

enum class Kind { Static, Kinematic, DynamicBody, KinematicBody, Controller };
// None is a mesh collider without a whole triangle: it gets no shape and no Bullet body. Hull
// stands in for Mesh when the collider is convex or shapes a simulated body.
enum class ShapeType { None, Box, Sphere, Capsule, Mesh, Hull };

// What a Bullet shape was built from; a change rebuilds the shape.
struct ShapeKey {
    ShapeType type = ShapeType::None;
    float a = 0, b = 0, c = 0;  // box half extents; sphere radius; capsule radius and half segment
    int axis = 1;
    Vec3 offset{0};  // centre, scaled, in the object's frame
    // Applied to mesh vertices when the shape is made. Box, sphere and capsule sizes already
    // contain the scale, and a controller leaves it at 1 because its capsule ignores the object's
    // scale.
    Vec3 scale{1};
    // For meshes: the number of vertices used, and the first and last of them, represent the
    // vertex list when two keys are compared.
    size_t count = 0;
    Vec3 first{0}, last{0};
    // Exact float comparison is enough here: an unchanged collider goes through the same
    // arithmetic in keyOf() and yields the same numbers.
    bool operator==(const ShapeKey&) const = default;
};

// The index fills the high 32 bits and the generation the low ones: index 3 with generation 2
// gives 3 * 2^32 + 2. A reused index has another generation, so it gives another key.
uint64_t packHandle(Handle h) { return (static_cast<uint64_t>(h.index) << 32) | h.generation; }

}  // namespace

// One collider in the Bullet world.
struct Proxy {
    uint64_t id = 0;  // creation order; every ordering of events and results uses it
    Collider* collider = nullptr;
    Handle handle{};
    GameObject* object = nullptr;
    CharacterController* controller = nullptr;
    BoxCollider* box = nullptr;  // the collider's own class, found once
    SphereCollider* sphere = nullptr;
    CapsuleCollider* capsule = nullptr;
    MeshCollider* meshCollider = nullptr;
    // Whether the object has components that may hear events (other than the engine's physics
    // and transform classes), recomputed when its component count changes.
    size_t listenerCheckCount = ~size_t(0);
    bool listens = true;
    // Set by build() together with the body's own proxy_ pointer back to this record; unbuild()
    // and bodyGone() cut both links.
    RigidBody* rb = nullptr;     // the body this collider shapes (body kinds only)
    RigidBody* owner = nullptr;  // attachedRigidbody when classified: colliders of one body never meet
    Kind kind = Kind::Static;
    bool trigger = false;
    // Stays set for the life of the record, so a collider that has moved once is treated as
    // kinematic from then on. Disabling and enabling makes a new record, which starts as unmoved.
    bool moved = false;  // moved by code since it was enabled
    int layer = 0;
    ShapeKey key;
    // The order of these three matters: members are destroyed in reverse, so the body goes before
    // the shape it points to, and the shape before the triangle data it reads.
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    uint64_t version = 0;  // transform version last applied
    // The settings last given to Bullet, compared in applyBodyParams() so that unchanged ones are
    // not sent again.
    float mass = -1, drag = -1, angularDrag = -1;
    bool useGravity = true;
    // Velocity just before the simulation step. Contacts report relative velocity from it, since
    // the solver has already changed the bodies' velocities by the time events are collected.
    Vec3 preVelocity{0};

    bool dynamic() const { return kind == Kind::DynamicBody; }
};

namespace {

inline Proxy* proxyOf(const btCollisionObject* o) { return o ? static_cast<Proxy*>(o->getUserPointer()) : nullptr; }

using PairKey = std::pair<uint64_t, uint64_t>;
// The lower id comes first, so a pair has the same key whichever way round Bullet reports it: ids
// 7 and 3 give {3, 7} both ways.
PairKey pairKey(const Proxy& a, const Proxy& b) { return a.id < b.id ? PairKey{a.id, b.id} : PairKey{b.id, a.id}; }

struct Contact {
    Vec3 point{0};
    Vec3 normalToLow{0};  // points from the higher-id collider towards the lower-id one
    Vec3 relVelLow{0};    // the higher-id one's velocity minus the lower-id one's
};

struct SweepHit {
    bool hit = false;
    float dist = 0;
    Vec3 normal{0}, point{0};
    Proxy* proxy = nullptr;
};

}  // namespace

struct BulletPhysics::Impl {
    // Bullet asks this before it forms a broadphase pair. The answer is not asked for again while
    // the pair exists, so a change of layer, matrix or ignored pairs has to go through readd() to
    // take effect.
    struct Filter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            // Installing a callback replaces Bullet's own group and mask test, so that test is
            // repeated here; without it static colliders would pair up with each other.
            bool collides = (p0->m_collisionFilterGroup & p1->m_collisionFilterMask) != 0 &&
                            (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) != 0;
            if (!collides) return false;
            Proxy* a = proxyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
            Proxy* b = proxyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
            if (!a || !b) return true;
            return impl->pairAllowed(*a, *b);
        }
    };
    // One record per enabled joint. The constraint is null while the joint waits for its bodies,
    // and `a` and `b` are the bodies it was made with, which lets syncJoints() see when either was
    // replaced.
    struct JointRec {
        Handle joint{};
        std::unique_ptr<btHingeConstraint> constraint;
        btRigidBody* a = nullptr;
        btRigidBody* b = nullptr;
    };

    World& world;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the configuration, dispatcher, broadphase and solver because it keeps
    // pointers to them and has to be destroyed first.
    std::unique_ptr<btDiscreteDynamicsWorld> dw;
    Filter filter;

    std::vector<std::unique_ptr<Proxy>> proxies;  // sorted by id
    uint64_t nextId = 1;
    std::vector<Handle> dirtyObjects;
    // Colliders added since the last sync: their fields are usually set right after they are
    // added, so the next sync of any kind looks at them in full.
    std::vector<uint64_t> fresh;
    // Keyed by component handle and not by proxy id: a disabled collider loses its proxy, yet its
    // ignored pairs must still hold when it is enabled again.
    std::set<PairKey> ignored;  // packed component handles
    // Kept symmetric by setLayersCollide(), so a lookup may pass the two layers in either order.
    bool matrix[32][32];
    Vec3 gravityVec{0, -9.81f, 0};
    // The pairs touching after the last step. deliverEvents() compares them with the new ones to
    // tell enter, stay and exit apart.
    std::set<PairKey> triggerPairs;
    std::map<PairKey, Contact> contactPairs;
    std::vector<JointRec> joints;
    bool jointsDirty = false;
    // The world's transform stamp when the proxies were last walked. The starting value stands for
    // "not synced yet", so the first sync does walk them.
    uint64_t syncedStamp = ~0ull;

    explicit Impl(World& w) : world(w) {
        dw = std::make_unique<btDiscreteDynamicsWorld>(&dispatcher, &broadphase, &solver, &config);
        dw->setGravity(bt(gravityVec));
        // Bullet then refreshes the bounding boxes of active objects only. Code that moves a body
        // by hand must therefore call updateSingleAabb() itself, as setPose() and move() do.
        dw->setForceUpdateAllAabbs(false);
        filter.impl = this;
        dw->getPairCache()->setOverlapFilterCallback(&filter);
        for (auto& row : matrix)
            for (bool& c : row) c = true;
    }

    // Constraints leave the world before the bodies they link, and bodies leave before their
    // proxies free them; the world goes last, while the solver and broadphase members it refers to
    // still exist.
    ~Impl() {
        for (auto& j : joints)
            if (j.constraint) dw->removeConstraint(j.constraint.get());
        joints.clear();
        for (auto& p : proxies)
            if (p->body) dw->removeRigidBody(p->body.get());
        proxies.clear();
        dw.reset();
    }

    // ------------------------------------------------------------ lookup

    Proxy* find(uint64_t id) const {
        // The binary search relies on `proxies` being sorted: ids only grow and new records go to
        // the end. An id whose collider has left gives null, which callers use to notice that it
        // is gone.
        auto it = std::lower_bound(proxies.begin(), proxies.end(), id,
                                   [](const std::unique_ptr<Proxy>& p, uint64_t v) { return p->id < v; });
        return it != proxies.end() && (*it)->id == id ? it->get() : nullptr;
    }

    bool layersCollide(int a, int b) const {
        // Layers outside 0 to 31 have no row in the matrix and collide with everything.
        if (a < 0 || a > 31 || b < 0 || b > 31) return true;
        return matrix[a][b];
    }

    bool isIgnored(const Proxy& a, const Proxy& b) const {
        if (ignored.empty()) return false;
        uint64_t x = packHandle(a.handle), y = packHandle(b.handle);
        return ignored.count(x < y ? PairKey{x, y} : PairKey{y, x}) != 0;
    }

    // Whether two colliders may touch at all (broadphase pairs, events).
    bool pairAllowed(const Proxy& a, const Proxy& b) const {
        // Colliders of one object never pair. The further tests exclude colliders under the same
        // active rigid body, layers switched off against each other and explicitly ignored pairs.
        // The check runs both when a pair forms and when contacts are read.
        if (a.object == b.object) return false;
        // Two solids neither of which is simulated never respond or report anything.
        if (!a.trigger && !b.trigger && !a.dynamic() && !b.dynamic()) return false;
        if (a.owner && a.owner == b.owner) return false;
        if (!layersCollide(a.layer, b.layer)) return false;
        return !isIgnored(a, b);
    }

    // Whether a controller (or any solid query for it) is blocked by `o`.
    bool blocks(const Proxy& self, const Proxy& o) const {
        // Unlike pairAllowed(), this does not ask for a simulated side: a static wall must stop a
        // controller although the two form no broadphase pair. Triggers do not block.
        if (&o == &self || o.object == self.object || o.trigger) return false;
        if (!layersCollide(self.layer, o.layer)) return false;
        return !isIgnored(self, o);
    }

    // ------------------------------------------------------------ shapes and poses

    static Vec3 absScale(const Transform& t) {
        // A mirrored scale counts by its size, and the lower bound keeps a scale of zero from
        // collapsing a shape to nothing.
        Vec3 s = glm::abs(t.lossyScale());
        return glm::max(s, Vec3(1e-4f));
    }

    // Describes the shape that the collider's fields and scale ask for now. build() makes the
    // shape from the key, and refresh() compares a new key with the stored one to decide on a
    // rebuild. For meshes it reads p.kind, so classification has to come first.
    ShapeKey keyOf(const Proxy& p) const {
        ShapeKey k;
        Collider* c = p.collider;
        if (auto* cc = p.controller) {
            k.type = ShapeType::Capsule;
            k.a = std::max(cc->radius, 1e-3f);
            // The half length of the straight part, without the round caps: height 2 and radius
            // 0.5 give 0.5. A height below twice the radius gives 0, which is a sphere.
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
            Vec3 h = glm::max(glm::abs(b->size) * s * 0.5f, Vec3(1e-3f));
            k.type = ShapeType::Box;
            k.a = h.x, k.b = h.y, k.c = h.z;
        } else if (auto* sp = p.sphere) {
            k.type = ShapeType::Sphere;
            // A sphere cannot be stretched, so the largest scale axis decides: radius 0.5 under
            // scale (1, 3, 2) becomes 1.5.
            k.a = std::max(std::abs(sp->radius) * std::max({s.x, s.y, s.z}), 1e-3f);
        } else if (auto* cap = p.capsule) {
            int ax = std::clamp(cap->direction, 0, 2);
            // The height follows the scale along the capsule's axis and the radius the larger of
            // the other two. For axis 1 the remainders pick axes 2 and 0. Radius 0.5 and height 2
            // under scale (1, 2, 1) give radius 0.5 and half segment 1.5.
            float along = s[ax], across = std::max(s[(ax + 1) % 3], s[(ax + 2) % 3]);
            k.type = ShapeType::Capsule;
            k.axis = ax;
            k.a = std::max(std::abs(cap->radius) * across, 1e-3f);
            k.b = std::max(0.0f, std::abs(cap->height) * along * 0.5f - k.a);
        } else if (auto* m = p.meshCollider) {
            k.offset = Vec3(0);
            // Vertices come in threes, one triangle each, and a leftover part is dropped: 10
            // vertices count as 9.
            k.count = m->vertices.size() / 3 * 3;
            if (k.count == 0) return k;  // no triangles: nothing to collide with
            // A simulated body needs a convex shape, since Bullet's BVH triangle mesh is meant for
            // objects that are not simulated. A change of kind can thus change the shape type as
            // well.
            k.type = (m->convex || p.kind == Kind::DynamicBody) ? ShapeType::Hull : ShapeType::Mesh;
            k.first = m->vertices.front();
            k.last = m->vertices[k.count - 1];
        }
        return k;
    }

    // Builds the Bullet shape from p.key, and for meshes from the collider's vertices too. The old
    // shape is dropped before the triangle data it refers to. For ShapeType::None the shape stays
    // null, which build() takes as "no body".
    void makeShape(Proxy& p) {
        p.shape.reset();
        p.mesh.reset();
        const ShapeKey& k = p.key;
        switch (k.type) {
            case ShapeType::None:
                return;
            case ShapeType::Box: {
                auto box = std::make_unique<btBoxShape>(btVector3(k.a, k.b, k.c));
                // The margin shrinks with thin boxes: a smallest half extent of 0.1 gives 0.02,
                // while 0.5 would give 0.1 and is capped at 0.04.
                box->setMargin(std::min(0.04f, 0.2f * std::min({k.a, k.b, k.c})));
                p.shape = std::move(box);
                return;
            }
            case ShapeType::Sphere:
                p.shape = std::make_unique<btSphereShape>(k.a);
                return;
            case ShapeType::Capsule:
                // Bullet's capsules take the full distance between the cap centres, hence twice
                // the half segment.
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
                    // `false` puts off recomputing the bounds after each point; the single
                    // recalcLocalAabb() after the loop does it once for the whole hull.
                    for (size_t i = 0; i < k.count; ++i) hull->addPoint(bt(m->vertices[i] * k.scale), false);
                    hull->recalcLocalAabb();
                    p.shape = std::move(hull);
                    return;
                }
                // The BVH shape refers to this triangle data without copying it, so the proxy
                // keeps it for as long as the shape lives.
                p.mesh = std::make_unique<btTriangleMesh>();
                for (size_t i = 0; i + 2 < k.count; i += 3)
                    p.mesh->addTriangle(bt(m->vertices[i] * k.scale), bt(m->vertices[i + 1] * k.scale),
                                        bt(m->vertices[i + 2] * k.scale));
                p.shape = std::make_unique<btBvhTriangleMeshShape>(p.mesh.get(), true, true);
                return;
            }
        }
    }

    // Bullet's pose is the collider's centre, not the object's origin: the scaled centre is turned
    // by the object's rotation and added to its position. A controller's capsule stays upright, so
    // its own rotation is left out, though its centre still turns with the object.
    btTransform poseOf(const Proxy& p) const {
        const Transform& t = p.object->transform();
        if (p.controller)
            return btTransform(btQuaternion::getIdentity(), bt(t.position() + t.rotation() * p.key.offset));
        Quat q = t.rotation();
        return btTransform(bt(q), bt(t.position() + q * p.key.offset));
    }

    // Whether a world point lies inside the collider (meshes contain nothing).
    bool contains(const Proxy& p, const btVector3& point) const {
        if (!p.body) return false;
        // In the body's frame the centre is the origin and the axes line up with the shape, so
        // plain extents can be compared.
        Vec3 l = gv(p.body->getWorldTransform().invXform(point));
        const ShapeKey& k = p.key;
        const float e = kInsideTolerance;
        switch (k.type) {
            case ShapeType::Box:
                return std::abs(l.x) < k.a - e && std::abs(l.y) < k.b - e && std::abs(l.z) < k.c - e;
            case ShapeType::Sphere:
                return glm::length(l) < k.a - e;
            case ShapeType::Capsule: {
                // The nearest point on the capsule's inner segment. With half segment 0.5, a point
                // 0.8 up the axis is measured from 0.5 and lies 0.3 away from it.
                float along = std::clamp(l[k.axis], -k.b, k.b);
                Vec3 axisPoint(0);
                axisPoint[k.axis] = along;
                return glm::length(l - axisPoint) < k.a - e;
            }
            default:
                return false;
        }
    }

    // ------------------------------------------------------------ classification and building

    Kind classify(Proxy& p) {
        // Decides how Bullet treats the collider, and stores the attached body in p.owner as a
        // side effect. p.trigger must hold the value to classify by before the call. A disabled
        // rigid body counts as none.
        p.owner = p.collider->attachedRigidbody();
        if (p.owner && !p.owner->isActiveAndEnabled()) p.owner = nullptr;
        if (p.controller) return Kind::Controller;
        RigidBody* rb = p.object->getComponent<RigidBody>();
        if (rb && !rb->isActiveAndEnabled()) rb = nullptr;
        if (rb && !p.trigger) {
            // The body takes the first enabled solid collider of its object.
            for (Collider* c : p.object->getComponents<Collider>()) {
                // Colliders without a proxy are not enabled, and triggers and controllers cannot
                // shape a body, so all of these are passed over.
                auto* q = static_cast<Proxy*>(c->proxy_);
                if (!q || q->trigger || q->controller) continue;
                if (q == &p) return rb->isKinematic() ? Kind::KinematicBody : Kind::DynamicBody;
                // Another solid collider comes first and shapes the body. This one becomes
                // Kinematic below and follows the object's transform: of two solid boxes on one
                // simulated object, the first is the DynamicBody.
                break;
            }
        }
        if (rb) return Kind::Kinematic;
        return p.moved ? Kind::Kinematic : Kind::Static;
    }

    // Static colliders leave their own group out of the mask, which stops static pairs at the
    // cheapest test. The other kinds accept all groups and leave the finer choice to
    // pairAllowed().
    void groupsOf(const Proxy& p, int& group, int& mask) const {
        switch (p.kind) {
            case Kind::Static:
                group = btBroadphaseProxy::StaticFilter;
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

    void addToWorld(Proxy& p) {
        int group, mask;
        groupsOf(p, group, mask);
        dw->addRigidBody(p.body.get(), group, mask);
        // Bodies are built with world gravity disabled, so gravity is set here one by one, and a
        // body with useGravity off gets zero.
        if (p.dynamic()) p.body->setGravity(p.useGravity ? bt(gravityVec) : btVector3(0, 0, 0));
    }

    // Passes the rigid body's settings to Bullet, those that differ from the cached values or the
    // whole set when `force` is true. Kinematic bodies are left alone.
    void applyBodyParams(Proxy& p, bool force) {
        RigidBody* rb = p.rb;
        if (!rb || !p.body || !p.dynamic()) return;
        // Bullet takes mass 0 to mean a body that cannot move, so a simulated one keeps at least a
        // tiny mass.
        float mass = std::max(rb->mass, 1e-4f);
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
            // Turns drag into Bullet's per-second damping so that a step of dt divides the
            // velocity by 1 + dt * d. With dt 0.02 and drag 1 a step keeps 1/1.02 = 0.980; over 50
            // steps 0.371 is left, so the damping is about 0.629. Bullet raises 1 - 0.629 to the
            // power dt and gets 0.980 back.
            auto damping = [dt](float d) {
                if (d <= 0) return 0.0f;
                float perStep = 1.0f / (1.0f + dt * d);
                return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
            };
            p.body->setDamping(damping(rb->drag), damping(rb->angularDrag));
        }
        if (force || rb->useGravity != p.useGravity) {
            p.useGravity = rb->useGravity;
            p.body->setGravity(p.useGravity ? bt(gravityVec) : btVector3(0, 0, 0));
            // A sleeping body is not integrated, so it would hang where it is after gravity is
            // switched on.
            if (p.useGravity) p.body->activate(true);
        }
    }

    // The order is fixed: classify() needs the trigger flag, keyOf() needs the kind, and the shape
    // and pose need the key. Touching pairs are not changed here, so a rebuilt collider keeps its
    // place in them under the same id.
    void build(Proxy& p) {
        p.trigger = p.controller ? false : p.collider->isTrigger;
        p.layer = p.object->layer();
        p.kind = classify(p);
        p.key = keyOf(p);
        makeShape(p);
        p.version = p.object->transform().version();
        // The proxy stays listed without a body. When the mesh gets triangles later, a full
        // refresh sees a different key and builds again.
        if (!p.shape) return;
        // Made with zero mass; a simulated body gets its real mass and inertia from
        // applyBodyParams() further down.
        btRigidBody::btRigidBodyConstructionInfo ci(0, nullptr, p.shape.get(), btVector3(0, 0, 0));
        ci.m_startWorldTransform = poseOf(p);
        ci.m_friction = 0.6f;
        p.body = std::make_unique<btRigidBody>(ci);
        // The way back from a Bullet object to its record, read by proxyOf(). The address stays
        // valid because proxies are held by pointer and do not move when the vector grows.
        p.body->setUserPointer(&p);
        p.body->setFlags(p.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        int flags = p.body->getCollisionFlags();
        if (p.kind == Kind::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
        if (p.kind == Kind::Kinematic || p.kind == Kind::KinematicBody || p.kind == Kind::Controller) {
            flags &= ~btCollisionObject::CF_STATIC_OBJECT;
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        }
        if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        p.body->setCollisionFlags(flags);
        // Bullet puts idle objects to sleep and would then stop refreshing them; a kinematic
        // object moved by code has to stay active.
        if (flags & btCollisionObject::CF_KINEMATIC_OBJECT) p.body->setActivationState(DISABLE_DEACTIVATION);
        if (p.kind == Kind::DynamicBody || p.kind == Kind::KinematicBody) {
            RigidBody* rb = p.object->getComponent<RigidBody>();
            p.rb = rb;
            rb->proxy_ = &p;
            if (p.kind == Kind::KinematicBody) rb->velocity_ = rb->angularVelocity_ = Vec3(0);
        }
        if (p.dynamic()) {
            // The zero mass at construction marked the body as static. Those bits are cleared
            // before it joins the world, or Bullet would not treat it as a moving body.
            p.body->setCollisionFlags(flags &
                                      ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT));
            p.body->setSleepingThresholds(0.05f, 0.05f);
            applyBodyParams(p, true);
            // The rigid body holds the velocity while no Bullet body exists. unbuild() saves it
            // there, so a rebuild in mid flight does not stop the object.
            p.body->setLinearVelocity(bt(p.rb->velocity_));
            p.body->setAngularVelocity(bt(p.rb->angularVelocity_));
        }
        addToWorld(p);
        // Joints hold pointers to Bullet bodies, so a new body means that they must be looked at
        // again.
        jointsDirty = true;
    }

    // Undoes build() but keeps the proxy and its id. Without a body there can be no joints,
    // velocity or world entry to undo, so the shape alone is dropped.
    void unbuild(Proxy& p) {
        if (!p.body) {
            p.shape.reset();
            p.mesh.reset();
            return;
        }
        // Constraints point at the body and must leave the world before it does. Their joint
        // records stay, so syncJoints() can attach them to the body's successor.
        detachJoints(p.body.get());
        if (p.rb) {
            if (p.dynamic()) {
                p.rb->velocity_ = gv(p.body->getLinearVelocity());
                p.rb->angularVelocity_ = gv(p.body->getAngularVelocity());
            }
            // Another collider may have taken over the rigid body in the meantime; its link must
            // not be cut.
            if (p.rb->proxy_ == &p) p.rb->proxy_ = nullptr;
            p.rb = nullptr;
        }
        dw->removeRigidBody(p.body.get());
        p.body.reset();
        p.shape.reset();
        p.mesh.reset();
        p.mass = p.drag = p.angularDrag = -1;
    }

    void rebuild(Proxy& p) {
        unbuild(p);
        build(p);
    }

    // Takes a collider's object out of the Bullet world and back, so that its pairs are
    // filtered afresh (layer changes, ignored pairs).
    void readd(Proxy& p) {
        if (!p.body) return;
        dw->removeRigidBody(p.body.get());
        addToWorld(p);
    }

    // Ends the pairs of `p` that may no longer touch, without exit events.
    void dropDisallowedPairs(const Proxy& p) {
        // A pair counts as bad when it involves `p` and either side has left the world or the
        // filter now refuses it.
        auto bad = [&](const PairKey& k) {
            if (k.first != p.id && k.second != p.id) return false;
            Proxy* a = find(k.first);
            Proxy* b = find(k.second);
            return !a || !b || !pairAllowed(*a, *b);
        };
        for (auto it = triggerPairs.begin(); it != triggerPairs.end();)
            it = bad(*it) ? triggerPairs.erase(it) : std::next(it);
        for (auto it = contactPairs.begin(); it != contactPairs.end();)
            it = bad(it->first) ? contactPairs.erase(it) : std::next(it);
    }

    // Forgets the touching pairs of a collider that leaves. Since the next step no longer finds
    // them among the old pairs, no exit events follow.
    void dropPairsOf(uint64_t id) {
        for (auto it = triggerPairs.begin(); it != triggerPairs.end();)
            it = (it->first == id || it->second == id) ? triggerPairs.erase(it) : std::next(it);
        for (auto it = contactPairs.begin(); it != contactPairs.end();)
            it = (it->first.first == id || it->first.second == id) ? contactPairs.erase(it) : std::next(it);
    }

    // ------------------------------------------------------------ adding and removing colliders

    void add(Collider& c) {
        // A collider that already has a proxy is left as it is, so enabling twice does not add it
        // twice.
        if (c.proxy_ || c.destroyed()) return;
        auto up = std::make_unique<Proxy>();
        Proxy& p = *up;
        p.id = nextId++;
        p.collider = &c;
        p.handle = c.handle();
        p.object = &c.gameObject();
        p.controller = dynamic_cast<CharacterController*>(&c);
        p.box = dynamic_cast<BoxCollider*>(&c);
        p.sphere = dynamic_cast<SphereCollider*>(&c);
        p.capsule = dynamic_cast<CapsuleCollider*>(&c);
        p.meshCollider = dynamic_cast<MeshCollider*>(&c);
        // Set before build() because classify() finds an object's colliders through this pointer
        // and would otherwise pass over the new one.
        c.proxy_ = &p;
        proxies.push_back(std::move(up));
        build(p);
        fresh.push_back(p.id);
        // A new solid collider may take over or join an object's body.
        if (p.object->getComponent<RigidBody>()) markDirty(*p.object);
    }

    void remove(Collider& c) {
        auto* p = static_cast<Proxy*>(c.proxy_);
        if (!p) return;
        // Read before unbuild(), which clears p->rb.
        bool hadBody = p->rb != nullptr;
        unbuild(*p);
        dropPairsOf(p->id);
        c.proxy_ = nullptr;
        uint64_t id = p->id;
        proxies.erase(std::remove_if(proxies.begin(), proxies.end(),
                                     [id](const std::unique_ptr<Proxy>& q) { return q->id == id; }),
                      proxies.end());
        // The object's rigid body has lost its shape; at the next sync another solid collider of
        // the object can take it over.
        if (hadBody) markDirty(c.gameObject());
    }

    // Stores a handle, since the object may be destroyed before the next sync, and lists it once
    // however many changes are reported.
    void markDirty(GameObject& o) {
        Handle h = o.handle();
        if (std::find(dirtyObjects.begin(), dirtyObjects.end(), h) == dirtyObjects.end()) dirtyObjects.push_back(h);
    }

    // ------------------------------------------------------------ keeping Bullet in step with the scene

    void setPose(Proxy& p) {
        if (!p.body) return;
        btTransform tr = poseOf(p);
        p.body->setWorldTransform(tr);
        if (p.dynamic()) {
            // A teleport: no swept motion, the velocity is kept.
            p.body->setInterpolationWorldTransform(tr);
            // A sleeping body would stay asleep at its new place even with nothing beneath it.
            p.body->activate(true);
        }
        dw->updateSingleAabb(p.body.get());
    }

    // `full` also looks at field changes (sizes, trigger flag, layer, body settings).
    void refresh(Proxy& p, bool full, bool reclassify) {
        uint64_t v = p.object->transform().version();
        bool moved = v != p.version;
        if (!full && !moved && !reclassify) return;
        if (moved) p.moved = true;
        bool trig = p.controller ? false : p.collider->isTrigger;
        bool need = false;
        // The kind can change with the trigger flag, on request, or at a static collider's first
        // move. That first move turns it from Static to Kinematic through a rebuild; later moves
        // only set the pose.
        if (trig != p.trigger || reclassify || (moved && p.kind == Kind::Static)) {
            bool oldTrig = p.trigger;
            // classify() reads p.trigger, so the new value is lent to it and the old one put back;
            // build() stores the new value if a rebuild follows.
            p.trigger = trig;
            Kind k = classify(p);
            p.trigger = oldTrig;
            need = k != p.kind || trig != p.trigger;
        }
        // A move is enough reason to compare keys, because the transform's version also covers
        // changes of scale, and the scale is part of the shape.
        if (!need && (full || moved)) need = !(keyOf(p) == p.key);
        // A rebuild reads layer, pose, version and body settings anew, so nothing below is needed
        // after it.
        if (need) {
            rebuild(p);
            return;
        }
        int layer = p.object->layer();
        if (layer != p.layer) {
            p.layer = layer;
            // Bullet asks the filter when a pair forms, so the collider is put in again under its
            // new layer, and remembered touches that the layer forbids are then dropped.
            readd(p);
            dropDisallowedPairs(p);
        }
        if (moved) setPose(p);
        p.version = v;
        if (full) applyBodyParams(p, false);
    }

    // A full sync, made before a step, compares the fields of each proxy. The light one, made
    // before queries and controller moves, follows transforms and looks in full only at new
    // colliders and dirty objects.
    void sync(bool full) {
        if (!fresh.empty()) {
            // The ids are kept, not pointers: a collider may have left again since it was added,
            // and find() then gives null.
            auto ids = std::move(fresh);
            fresh.clear();
            if (!full)
                for (uint64_t id : ids)
                    if (Proxy* p = find(id)) refresh(*p, true, false);
        }
        if (!dirtyObjects.empty()) {
            // Taken out of the member first, so that objects marked dirty during the loop go onto
            // a new list for the next sync.
            auto dirty = std::move(dirtyObjects);
            dirtyObjects.clear();
            for (Handle h : dirty) {
                auto* o = static_cast<GameObject*>(world.resolve(h));
                if (!o) continue;
                for (Collider* c : o->getComponents<Collider>())
                    if (auto* p = static_cast<Proxy*>(c->proxy_)) refresh(*p, true, true);
            }
            jointsDirty = true;
        }
        // An unchanged stamp means that no transform has moved since the last walk, so repeated
        // raycasts do not walk the proxies again.
        if (full || world.transformStamp() != syncedStamp) {
            // Rebuilding may reorder nothing: proxies stay sorted, and refresh never adds or removes.
            for (auto& p : proxies) refresh(*p, full, false);
            syncedStamp = world.transformStamp();
        }
        // Joints come last because they are built from the bodies and poses settled above.
        if (jointsDirty) syncJoints();
    }

    // ------------------------------------------------------------ joints

    void detachJoints(btRigidBody* body) {
        for (auto& j : joints)
            if (j.constraint && (j.a == body || j.b == body)) dropConstraint(j);
    }

    // Removes the constraint but keeps the record. The joint component holds a raw pointer to the
    // constraint and is cleared too, provided it still exists.
    void dropConstraint(JointRec& j) {
        if (!j.constraint) return;
        dw->removeConstraint(j.constraint.get());
        j.constraint.reset();
        j.a = j.b = nullptr;
        if (auto* h = static_cast<HingeJoint*>(static_cast<Component*>(world.resolve(j.joint))))
            h->constraint_ = nullptr;
        jointsDirty = true;
    }

    // Enabling only records the joint; its constraint is made at the next sync, when the bodies at
    // both ends are up to date. Disabling removes the constraint and the record at once.
    void jointChanged(HingeJoint& hj, bool on) {
        auto it = std::find_if(joints.begin(), joints.end(), [&](const JointRec& r) { return r.joint == hj.handle(); });
        if (!on || hj.destroyed()) {
            if (it != joints.end()) {
                dropConstraint(*it);
                joints.erase(it);
            }
            hj.constraint_ = nullptr;
            return;
        }
        if (it == joints.end()) joints.push_back(JointRec{hj.handle(), nullptr, nullptr, nullptr});
        jointsDirty = true;
    }

    // Gives the Bullet body of an enabled rigid body, kinematic ones included. Null means that the
    // body is missing, disabled or has no collider to shape it.
    static btRigidBody* simulated(RigidBody* rb) {
        if (!rb || !rb->isActiveAndEnabled()) return nullptr;
        auto* p = static_cast<Proxy*>(rb->proxy_);
        return p ? p->body.get() : nullptr;
    }

    void syncJoints() {
        jointsDirty = false;
        for (size_t i = 0; i < joints.size();) {
            JointRec& j = joints[i];
            auto* hj = static_cast<HingeJoint*>(static_cast<Component*>(world.resolve(j.joint)));
            if (!hj) {
                if (j.constraint) dw->removeConstraint(j.constraint.get());
                // The next record slides into position i, so the index does not advance on this
                // path.
                joints.erase(joints.begin() + static_cast<long>(i));
                continue;
            }
            ++i;
            RigidBody* rbA = hj->gameObject().getComponent<RigidBody>();
            btRigidBody* a = simulated(rbA);
            RigidBody* rbB = hj->connectedBody.get();
            btRigidBody* b = simulated(rbB);
            // The joint's own body must exist. A connected body that is named but has no Bullet
            // body yet makes the joint wait; with none named it is fixed to the world. A body
            // cannot be joined to itself.
            bool want = a && (!rbB || b) && a != b;
            if (!want) {
                if (j.constraint) dropConstraint(j);
                // dropConstraint() has just set the flag. Left on, a joint that cannot be made now
                // would cause a new pass at every sync.
                jointsDirty = false;
                continue;
            }
            if (j.constraint && j.a == a && j.b == b) continue;
            if (j.constraint) dropConstraint(j);
            auto* pa = static_cast<Proxy*>(rbA->proxy_);
            Transform& t = hj->gameObject().transform();
            // The anchor and axis are in the object's frame; the body's frame is offset by the centre.
            Vec3 s = absScale(t);
            // Bullet wants the pivot measured from the collider's centre. Anchor (0, 1, 0) under
            // scale 2 with a scaled centre of (0, 0.5, 0) gives (0, 1.5, 0).
            btVector3 pivotA = bt(hj->anchor * s - pa->key.offset);
            // A zero axis has no direction to hinge around, so x is used instead.
            btVector3 axisA = bt(normalizeSafe(hj->axis) == Vec3(0) ? Vec3(1, 0, 0) : normalizeSafe(hj->axis));
            if (b) {
                // The pivot and axis go through world space into b's frame, so the hinge fits the
                // poses the two bodies have at this moment and does not pull them together. The
                // transposed basis is the inverse of a rotation.
                btVector3 worldPivot = a->getWorldTransform() * pivotA;
                btVector3 worldAxis = a->getWorldTransform().getBasis() * axisA;
                btVector3 pivotB = b->getWorldTransform().invXform(worldPivot);
                btVector3 axisB = b->getWorldTransform().getBasis().transpose() * worldAxis;
                j.constraint = std::make_unique<btHingeConstraint>(*a, *b, pivotA, pivotB, axisA, axisB);
            } else {
                j.constraint = std::make_unique<btHingeConstraint>(*a, pivotA, axisA);
            }
            j.a = a;
            j.b = b;
            // `true` stops the two linked bodies from colliding with each other, as they usually
            // overlap at the hinge.
            dw->addConstraint(j.constraint.get(), true);
            a->activate(true);
            if (b) b->activate(true);
            hj->constraint_ = j.constraint.get();
        }
        jointsDirty = false;
    }

    // ------------------------------------------------------------ the step

    void flushForces() {
        for (auto& up : proxies) {
            Proxy& p = *up;
            if (!p.body) continue;
            // Read for kinematic colliders and controllers as well, so that a contact with a
            // simulated body can use the velocity of both sides.
            p.preVelocity = p.kind == Kind::Static ? Vec3(0) : gv(p.body->getLinearVelocity());
            RigidBody* rb = p.rb;
            if (!rb || !p.dynamic()) continue;
            btRigidBody& b = *p.body;
            bool any = false;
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
            // What was gathered since the last step acts once; left in place it would be applied
            // again at the next step.
            rb->force_ = rb->torque_ = rb->impulse_ = rb->angularImpulse_ = Vec3(0);
            if (any) b.activate(true);
            // Read again because impulses change the velocity at once. Forces act during the step
            // and are not in this value.
            p.preVelocity = gv(b.getLinearVelocity());
        }
        // Forces written to bodies that are not simulated (kinematic, no collider) do nothing.
        for (auto& up : proxies)
            if (up->rb && !up->dynamic())
                up->rb->force_ = up->rb->torque_ = up->rb->impulse_ = up->rb->angularImpulse_ = Vec3(0);
    }

    void writeBack() {
        uint64_t stampBefore = world.transformStamp();
        bool wasSynced = stampBefore == syncedStamp;
        for (auto& up : proxies) {
            Proxy& p = *up;
            // A sleeping body has not moved, and leaving its transform alone keeps the world's
            // transform stamp from changing for nothing.
            if (!p.dynamic() || !p.body || !p.body->isActive()) continue;
            const btTransform& tr = p.body->getWorldTransform();
            Quat q = gq(tr.getRotation());
            // The reverse of poseOf(): Bullet knows the collider's centre and the object needs its
            // origin. An unrotated body at height 3 with a centre offset of 1 puts the object at
            // 2.
            Vec3 pos = gv(tr.getOrigin()) - q * p.key.offset;
            Transform& t = p.object->transform();
            t.setPosition(pos);
            t.setRotation(q);
            // Marks the write as already applied. Otherwise the next refresh would take it for a
            // move by code and teleport and wake the body.
            p.version = t.version();
        }
        // The bodies' own colliders are up to date; children and further colliders follow at the
        // next sync.
        (void)wasSynced;
    }

    void collectEvents(std::set<PairKey>& trig, std::map<PairKey, Contact>& cols) {
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            int np = m->getNumContacts();
            if (np == 0) continue;
            Proxy* a = proxyOf(m->getBody0());
            Proxy* b = proxyOf(m->getBody1());
            // Contacts are filtered again because a manifold can outlast a change of the rules
            // that let it form.
            if (!a || !b || !pairAllowed(*a, *b)) continue;
            // A trigger reports a touch only with real overlap, a distance below zero, while
            // solids further down already touch within kContactSlop.
            if (a->trigger || b->trigger) {
                for (int k = 0; k < np; ++k)
                    if (m->getContactPoint(k).getDistance() < 0) {
                        trig.insert(pairKey(*a, *b));
                        break;
                    }
                continue;
            }
            // Controllers report what they run into from move(), so their contacts give no
            // collision events here.
            if (a->controller || b->controller) continue;
            if (!a->dynamic() && !b->dynamic()) continue;
            int best = -1;
            // Picks the deepest point of the manifold. Starting at the slop means that points as
            // far apart as that or farther are not chosen, and such a pair does not touch.
            float bestDist = kContactSlop;
            for (int k = 0; k < np; ++k) {
                float d = m->getContactPoint(k).getDistance();
                if (d < bestDist) {
                    bestDist = d;
                    best = k;
                }
            }
            if (best < 0) continue;
            const btManifoldPoint& cp = m->getContactPoint(best);
            Contact c;
            c.point = gv(cp.getPositionWorldOnB());
            Vec3 nOnB = gv(cp.m_normalWorldOnB);  // from b towards a
            bool aLow = a->id < b->id;
            // Bullet's normal points from b to a. If a has id 7 and b id 3, b is the lower one, so
            // the normal is reversed to point towards it.
            c.normalToLow = aLow ? nOnB : -nOnB;
            Proxy* low = aLow ? a : b;
            Proxy* high = aLow ? b : a;
            c.relVelLow = high->preVelocity - low->preVelocity;
            cols.emplace(pairKey(*a, *b), c);
        }
    }

    // Engine components never handle physics events; an object with only those is skipped.
    static bool hasListeners(Proxy& p) {
        const auto& comps = p.object->components();
        // The class checks run again only when the number of components differs from the last
        // time; otherwise the cached answer is used.
        if (comps.size() == p.listenerCheckCount) return p.listens;
        p.listenerCheckCount = comps.size();
        p.listens = std::any_of(comps.begin(), comps.end(), [](const std::unique_ptr<Component>& c) {
            Component* x = c.get();
            return !(dynamic_cast<Transform*>(x) || dynamic_cast<Collider*>(x) || dynamic_cast<RigidBody*>(x) ||
                     dynamic_cast<HingeJoint*>(x));
        });
        return p.listens;
    }

    // The order is used: deliverEvents() tells trigger events from collision events by comparing
    // with TriggerExit.
    enum class Ev { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

    void deliverTrigger(Ev ev, uint64_t selfId, uint64_t otherId) {
        Proxy* self = find(selfId);
        if (!self || !hasListeners(*self)) return;
        GameObject* o = self->object;
        if (!o->activeInHierarchy()) return;
        std::vector<Handle> comps;
        // Handles are copied first because a handler may add or destroy components, which would
        // upset a loop over the live list.
        for (auto& c : o->components()) comps.push_back(c->handle());
        for (Handle h : comps) {
            Proxy* other = find(otherId);
            // Checked before each component, since the handler just called may have disabled or
            // destroyed either collider; the remaining components then hear nothing.
            if (!other || !find(selfId) || !o->activeInHierarchy()) return;
            auto* c = static_cast<Component*>(world.resolve(h));
            if (!c || c->destroyed()) continue;
            switch (ev) {
                case Ev::TriggerEnter:
                    c->onTriggerEnter(*other->collider);
                    break;
                case Ev::TriggerStay:
                    c->onTriggerStay(*other->collider);
                    break;
                default:
                    c->onTriggerExit(*other->collider);
                    break;
            }
        }
    }

    void deliverCollision(Ev ev, uint64_t selfId, uint64_t otherId, const Contact& ct, bool selfLow) {
        Proxy* self = find(selfId);
        if (!self || !hasListeners(*self)) return;
        GameObject* o = self->object;
        if (!o->activeInHierarchy()) return;
        std::vector<Handle> comps;
        for (auto& c : o->components()) comps.push_back(c->handle());
        for (Handle h : comps) {
            Proxy* other = find(otherId);
            if (!other || !find(selfId) || !o->activeInHierarchy()) return;
            auto* c = static_cast<Component*>(world.resolve(h));
            if (!c || c->destroyed()) continue;
            Collision col;
            col.collider = other->collider;
            col.object = other->object;
            col.rigidbody = other->owner;
            col.point = ct.point;
            // The contact is stored from the lower id's side and turned round for the higher one,
            // so the normal points towards whoever is told. If the higher one fell with (0, -3, 0)
            // onto a still one, the lower hears (0, -3, 0) and the higher (0, 3, 0).
            col.normal = selfLow ? ct.normalToLow : -ct.normalToLow;
            col.relativeVelocity = selfLow ? ct.relVelLow : -ct.relVelLow;
            switch (ev) {
                case Ev::CollisionEnter:
                    c->onCollisionEnter(col);
                    break;
                case Ev::CollisionStay:
                    c->onCollisionStay(col);
                    break;
                default:
                    c->onCollisionExit(col);
                    break;
            }
        }
    }

    void deliverEvents() {
        std::set<PairKey> trig;
        std::map<PairKey, Contact> cols;
        collectEvents(trig, cols);
        struct Item {
            Ev ev;
            PairKey k;
            Contact c;
        };
        // The whole list is made before anything is told, so handlers cannot change it. Trigger
        // events precede collision events, with enter before stay before exit, and pairs in key
        // order within each group.
        std::vector<Item> items;
        for (auto& k : trig)
            if (!triggerPairs.count(k)) items.push_back({Ev::TriggerEnter, k, {}});
        for (auto& k : trig)
            if (triggerPairs.count(k)) items.push_back({Ev::TriggerStay, k, {}});
        for (auto& k : triggerPairs)
            if (!trig.count(k)) items.push_back({Ev::TriggerExit, k, {}});
        for (auto& [k, c] : cols)
            if (!contactPairs.count(k)) items.push_back({Ev::CollisionEnter, k, c});
        for (auto& [k, c] : cols)
            if (contactPairs.count(k)) items.push_back({Ev::CollisionStay, k, c});
        // The pair has no contact any more, so its exit carries the contact remembered from the
        // last step.
        for (auto& [k, c] : contactPairs)
            if (!cols.count(k)) items.push_back({Ev::CollisionExit, k, c});
        // The new state first: a handler that disables a collider drops its pairs from it.
        triggerPairs = std::move(trig);
        contactPairs = std::move(cols);
        for (auto& it : items) {
            // Looked up for each event: when an earlier handler removed one of the colliders, the
            // event is dropped for both sides.
            Proxy* a = find(it.k.first);
            Proxy* b = find(it.k.second);
            if (!a || !b) continue;
            if (it.ev <= Ev::TriggerExit) {
                // The trigger's side hears first.
                bool aFirst = a->trigger || !b->trigger;
                // With two triggers the lower id hears first, since a has the key's first id.
                uint64_t first = aFirst ? a->id : b->id, second = aFirst ? b->id : a->id;
                deliverTrigger(it.ev, first, second);
                deliverTrigger(it.ev, second, first);
            } else {
                deliverCollision(it.ev, a->id, b->id, it.c, true);
                deliverCollision(it.ev, b->id, a->id, it.c, false);
            }
        }
    }

    // The order matters: forces need bodies that match the scene, events need the transforms
    // written back so that handlers see the new poses.
    void step(float dt) {
        sync(true);
        flushForces();
        // Zero substeps makes Bullet take one step of exactly dt, without its own time accumulator
        // or interpolation; the caller controls the pace.
        dw->stepSimulation(dt, 0);
        writeBack();
        deliverEvents();
    }

    // ------------------------------------------------------------ queries

    struct RayCb : btCollisionWorld::RayResultCallback {
        const Impl* impl = nullptr;
        uint32_t mask = kAllLayers;
        bool triggers = false;
        const Proxy* self = nullptr;  // controller probes: solids that block it
        btVector3 from;
        bool all = false;
        struct Hit {
            Proxy* p;
            // The fraction of the ray's length at which it hit, from 0 to 1.
            float frac;
            btVector3 normal;
        };
        std::vector<Hit> hits;

        bool needsCollision(btBroadphaseProxy* bp) const override {
            if (!RayResultCallback::needsCollision(bp)) return false;
            Proxy* p = proxyOf(static_cast<btCollisionObject*>(bp->m_clientObject));
            if (!p) return false;
            // A controller's probe follows the same rules as its sweeps; the layer mask and
            // trigger option are not looked at.
            if (self) return impl->blocks(*self, *p);
            if (!((mask >> p->layer) & 1u)) return false;
            if (p->trigger && !triggers) return false;
            // A ray that starts inside a box, sphere or capsule passes out of it without a hit.
            // Meshes and hulls contain nothing and are not left out this way.
            return !impl->contains(*p, from);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            Proxy* p = proxyOf(r.m_collisionObject);
            btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            hits.push_back({p, static_cast<float>(r.m_hitFraction), n});
            m_collisionObject = r.m_collisionObject;
            // Lowering the fraction makes Bullet skip whatever lies farther away. When all hits
            // are wanted it stays as it was, so nothing behind the first hit is cut off.
            if (!all) m_closestHitFraction = r.m_hitFraction;
            return m_closestHitFraction;
        }
    };

    void runRay(RayCb& cb, Vec3 origin, Vec3 dir, float len) {
        cb.impl = this;
        cb.from = bt(origin);
        // Triangles are hit from their front side only; a ray coming from behind passes through.
        cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        dw->rayTest(cb.from, bt(origin + dir * len), cb);
    }

    static RaycastHit toHit(const RayCb::Hit& h, Vec3 origin, Vec3 dir, float len) {
        RaycastHit out;
        out.collider = h.p->collider;
        out.object = h.p->object;
        // `dir` is of unit length, so the fraction times the ray's length is a distance: 0.25 on a
        // ray of 20 gives 5.
        out.distance = h.frac * len;
        out.point = origin + dir * out.distance;
        out.normal = normalizeSafe(gv(h.normal));
        return out;
    }

    bool closestRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask, bool triggers, RaycastHit& hit) {
        Vec3 dir = normalizeSafe(direction);
        // Written as a negation so that a NaN distance is refused as well.
        if (dir == Vec3(0) || !(maxDistance > 0)) return false;
        // Transforms may have changed since the last step, and the ray should meet the colliders
        // where they are now.
        sync(false);
        float len = std::min(maxDistance, kRayFar);
        RayCb cb;
        cb.mask = mask;
        cb.triggers = triggers;
        runRay(cb, origin, dir, len);
        // Bullet adds a hit whenever it finds a closer one, so several may be listed. Equal
        // fractions go to the lower id, which keeps the answer free of the order in which Bullet
        // visits objects.
        const RayCb::Hit* best = nullptr;
        for (auto& h : cb.hits)
            if (!best || h.frac < best->frac || (h.frac == best->frac && h.p->id < best->p->id)) best = &h;
        if (!best) return false;
        hit = toHit(*best, origin, dir, len);
        return true;
    }

    std::vector<RaycastHit> allRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask, bool triggers) {
        std::vector<RaycastHit> out;
        Vec3 dir = normalizeSafe(direction);
        if (dir == Vec3(0) || !(maxDistance > 0)) return out;
        sync(false);
        float len = std::min(maxDistance, kRayFar);
        RayCb cb;
        cb.mask = mask;
        cb.triggers = triggers;
        cb.all = true;
        runRay(cb, origin, dir, len);
        // One hit per collider (a mesh reports each triangle), nearest first.
        std::map<uint64_t, const RayCb::Hit*> nearest;
        for (auto& h : cb.hits) {
            auto& slot = nearest[h.p->id];
            if (!slot || h.frac < slot->frac) slot = &h;
        }
        std::vector<const RayCb::Hit*> list;
        for (auto& [id, h] : nearest) list.push_back(h);
        // The list comes out of the map in id order, and a stable sort keeps that order among hits
        // at the same distance.
        std::stable_sort(list.begin(), list.end(), [](auto* x, auto* y) { return x->frac < y->frac; });
        for (auto* h : list) out.push_back(toHit(*h, origin, dir, len));
        return out;
    }

    struct OverlapCb : btCollisionWorld::ContactResultCallback {
        const Impl* impl = nullptr;
        const btCollisionObject* probe = nullptr;
        uint32_t mask = kAllLayers;
        bool triggers = false;
        const Proxy* self = nullptr;  // depenetration of a controller
        std::set<uint64_t> found;
        float deepest = 0;
        btVector3 push{0, 0, 0};

        bool needsCollision(btBroadphaseProxy* bp) const override {
            if (!ContactResultCallback::needsCollision(bp)) return false;
            Proxy* p = proxyOf(static_cast<btCollisionObject*>(bp->m_clientObject));
            if (!p) return false;
            // When a controller is being freed from overlaps, what blocks it decides, not the
            // mask.
            if (self) return impl->blocks(*self, *p);
            if (!((mask >> p->layer) & 1u)) return false;
            return !p->trigger || triggers;
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            // Bullet may hand over the two objects in either order, so the probe's side is looked
            // up before the other object and the direction are taken.
            bool probeIs0 = w0->getCollisionObject() == probe;
            const btCollisionObject* other = probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
            float d = cp.getDistance();
            // Bullet also reports points that are close but still apart; a positive distance is no
            // overlap.
            if (d > 0) return 0;
            if (Proxy* p = proxyOf(other)) found.insert(p->id);
            // Keeps the deepest point. Bullet's normal points from the second object to the first,
            // so it is reversed when the probe is the second, and `push` leads the probe out.
            if (d < deepest) {
                deepest = d;
                push = probeIs0 ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
            }
            return 0;
        }
    };

    std::vector<Collider*> overlap(Vec3 center, float radius, uint32_t mask, bool triggers) {
        std::vector<Collider*> out;
        if (!(radius >= 0)) return out;
        sync(false);
        // A radius of zero becomes a tiny sphere, so overlap() can also be used to test a point.
        btSphereShape sphere(std::max(radius, 1e-4f));
        btCollisionObject probe;
        probe.setCollisionShape(&sphere);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center)));
        OverlapCb cb;
        cb.impl = this;
        cb.probe = &probe;
        cb.mask = mask;
        cb.triggers = triggers;
        dw->contactTest(&probe, cb);
        // `found` is a set of ids, so a collider with many contact points appears once and the
        // result is in creation order.
        for (uint64_t id : cb.found)
            if (Proxy* p = find(id)) out.push_back(p->collider);
        return out;
    }

    // ------------------------------------------------------------ the character controller

    struct SweepCb : btCollisionWorld::ConvexResultCallback {
        const Impl* impl = nullptr;
        const Proxy* self = nullptr;
        btVector3 dir;
        SweepHit best;
        bool needsCollision(btBroadphaseProxy* bp) const override {
            if (!ConvexResultCallback::needsCollision(bp)) return false;
            Proxy* p = proxyOf(static_cast<btCollisionObject*>(bp->m_clientObject));
            return p && impl->blocks(*self, *p);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            btVector3 n = normalInWorldSpace
                              ? r.m_hitNormalLocal
                              : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            // Touching something it moves away from does not stop it.
            if (n.dot(dir) >= -1e-4f) return m_closestHitFraction;
            // From here on Bullet reports only what is nearer, so `best` ends up as the first
            // thing hit.
            m_closestHitFraction = r.m_hitFraction;
            best.hit = true;
            best.dist = r.m_hitFraction;  // scaled by the caller
            best.normal = normalizeSafe(gv(n));
            best.point = gv(r.m_hitPointLocal);
            best.proxy = proxyOf(r.m_hitCollisionObject);
            return r.m_hitFraction;
        }
    };

    // `from` is the capsule's centre, and `dir` must be of unit length for the distance to come
    // out right. On a miss `hit` is false and the other fields mean nothing.
    SweepHit sweep(const Proxy& p, Vec3 from, Vec3 dir, float len) const {
        SweepCb cb;
        cb.impl = this;
        cb.self = &p;
        cb.dir = bt(dir);
        btTransform a(btQuaternion::getIdentity(), bt(from)), b(btQuaternion::getIdentity(), bt(from + dir * len));
        // The cast relies on the proxy being a controller, whose shape is a capsule and therefore
        // convex.
        dw->convexSweepTest(static_cast<const btConvexShape*>(p.shape.get()), a, b, cb, 0);
        cb.best.dist *= len;
        return cb.best;
    }

    // Pushes the capsule out of what it overlaps, one deepest contact at a time, in at most four
    // rounds since leaving one solid may lead into another. It leaves the Bullet body at the last
    // tested place; move() sets the final pose.
    Vec3 depenetrate(Proxy& p, Vec3 pos) {
        for (int i = 0; i < 4; ++i) {
            p.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(pos)));
            OverlapCb cb;
            cb.impl = this;
            cb.probe = p.body.get();
            cb.self = &p;
            dw->contactTest(p.body.get(), cb);
            if (cb.deepest > -1e-4f) break;
            // Goes slightly beyond the surface: an overlap of 0.05 moves the capsule by 0.0501, so
            // that the next round does not find the same contact.
            pos += normalizeSafe(gv(cb.push)) * (-cb.deepest + 1e-4f);
        }
        return pos;
    }

    // The outcome of one trial move. move() can make several from the same start and keep one,
    // because a trial changes neither the transform nor the Bullet world.
    struct Attempt {
        Vec3 pos{0};
        bool ground = false, groundWalkable = false;
        float groundY = 0;  // height of the contact it landed on
        float stepTop = 0;
        int flags = 0;
        std::vector<SweepHit> hits;
    };

    // Plays a move through in three parts: up by the lift and any rise, sideways along `h` with
    // sliding, then down by the lift that was made and any fall. `pos` is the capsule's centre.
    Attempt attempt(const Proxy& p, const CharacterController& cc, Vec3 pos, Vec3 h, float v, float lift) const {
        Attempt a;
        float skin = std::max(cc.skinWidth, 1e-3f);
        // A side contact higher than the step offset above the capsule's bottom is a wall, whatever
        // its normal: the round bottom would otherwise ride up any edge.
        float stepTop = pos.y - p.key.b - p.key.a + std::max(cc.stepOffset, 0.0f) + skin;
        // With the centre at height 1, half segment and radius 0.5, step offset 0.3 and skin 0.02
        // the limit is 0.32: contacts above that height are walls.
        a.stepTop = stepTop;
        // The upward part of a surface's normal is compared with this: a slope limit of 45 degrees
        // accepts ground whose normal has y of at least 0.707.
        float cosLimit = std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * kDeg2Rad);
        // Up: the step lift and any upward part of the move.
        float up = lift + std::max(v, 0.0f), liftDone = 0;
        if (up > kMinMove) {
            // Sweeps look one skin farther than the move and then stop one skin short of the hit,
            // so a gap remains and the next sweep does not start in contact.
            SweepHit s = sweep(p, pos, kUp, up + skin);
            float go = s.hit ? std::clamp(s.dist - skin, 0.0f, up) : up;
            if (go < kMinMove) go = 0;
            pos.y += go;
            if (s.hit) {
                a.hits.push_back(s);
                a.flags |= CharacterController::Above;
            }
            // Only the lift is undone later, not the jump. With lift 0.3, rise 0.1 and a ceiling
            // that allows 0.2, the whole 0.2 counts as lift.
            liftDone = std::min(go, lift);
        }
        // One sweep along `move`: goes as far as it can less the skin and records the hit; false
        // when nothing was hit (the whole move was made). `rest` is what is left of the move.
        auto advance = [&](Vec3 move, SweepHit& s, Vec3& rest) {
            // Callers make sure that the move is at least kMinMove long, so the division is by a
            // real length.
            float len = glm::length(move);
            Vec3 dir = move / len;
            s = sweep(p, pos, dir, len + skin);
            if (!s.hit) {
                pos += move;
                return false;
            }
            float go = std::clamp(s.dist - skin, 0.0f, len);
            if (go < kMinMove) go = 0;
            pos += dir * go;
            a.hits.push_back(s);
            rest = dir * (len - go);
            return true;
        };
        // Side: collide and slide along what is hit. Steep faces are walls: the slide stays level.
        Vec3 move = h;
        // Each round removes the part of the remaining move that points into the surface it hit.
        // Four rounds are enough to slide along several surfaces and keep a corner from looping
        // on.
        for (int i = 0; i < 4; ++i) {
            if (glm::length(move) < kMinMove) break;
            SweepHit s;
            Vec3 rest;
            if (!advance(move, s, rest)) break;
            Vec3 n = s.normal;
            // A low, walkable surface lets the move follow its slope up or down; anything else is
            // handled as a wall.
            if (n.y >= cosLimit && s.point.y <= stepTop) {
                rest -= n * glm::dot(rest, n);
            } else {
                a.flags |= CharacterController::Sides;
                Vec3 nh(n.x, 0, n.z);
                float l = glm::length(nh);
                // A wall takes away the level part of its normal. A contact straight above or
                // below has no level part to normalise, so the full normal is used.
                if (l > 1e-4f) {
                    nh /= l;
                    rest -= nh * glm::dot(rest, nh);
                } else {
                    rest -= n * glm::dot(rest, n);
                }
                // Keeps a steep face from turning sideways motion into a climb.
                rest.y = 0;
            }
            move = rest;
        }
        // Down: undo the lift and make the downward part; slide down steep faces.
        float down = liftDone + std::max(-v, 0.0f);
        move = Vec3(0, -down, 0);
        for (int i = 0; i < 4; ++i) {
            if (glm::length(move) < kMinMove) break;
            SweepHit s;
            Vec3 rest;
            if (!advance(move, s, rest)) break;
            Vec3 n = s.normal;
            // Any contact that faces upwards counts as ground, even a slope too steep to stand on;
            // groundWalkable makes that distinction.
            if (n.y > 1e-3f) {
                a.ground = true;
                a.groundY = s.point.y;
                a.flags |= CharacterController::Below;
            }
            // Walkable ground ends the fall here, so a controller does not creep down gentle
            // slopes.
            if (n.y >= cosLimit) {
                a.groundWalkable = true;
                break;
            }
            rest -= n * glm::dot(rest, n);
            // The slide along a steep face may go down or level, but not up.
            rest.y = std::min(rest.y, 0.0f);
            move = rest;
        }
        a.pos = pos;
        return a;
    }

    // Walkable ground straight under the capsule's centre (the capsule perched on an edge).
    bool walkableBelow(const Proxy& p, const CharacterController& cc, Vec3 pos) {
        float skin = std::max(cc.skinWidth, 1e-3f);
        // Reaches from the centre to the capsule's bottom, then a step height and a few skins
        // farther, so the floor below an edge is still found.
        float len = p.key.b + p.key.a + std::max(cc.stepOffset, 0.0f) + 3 * skin;
        RayCb cb;
        cb.self = &p;
        runRay(cb, pos, -kUp, len);
        float cosLimit = std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * kDeg2Rad);
        const RayCb::Hit* best = nullptr;
        for (auto& h : cb.hits)
            if (!best || h.frac < best->frac) best = &h;
        return best && best->normal.normalized().y() >= cosLimit;
    }

    // Moves the controller by `d` as far as the solids allow and returns the flags of the sides it
    // touched. Trials are made on the capsule's centre, and the difference is then applied to the
    // object's position.
    int move(CharacterController& cc, Vec3 d) {
        auto* p = static_cast<Proxy*>(cc.proxy_);
        if (!p || !cc.isActiveAndEnabled()) return 0;
        sync(false);
        refresh(*p, true, false);  // the capsule may have been resized
        p = static_cast<Proxy*>(cc.proxy_);
        if (!p || !p->body) return 0;
        float dt = world.time().deltaTime;
        // Too short a move is not made: the velocity becomes zero and the flags of the last real
        // move are returned.
        if (glm::length(d) < cc.minMoveDistance) {
            cc.velocity_ = Vec3(0);
            return cc.flags_;
        }
        // Noted before the transform is written, to tell further down whether this move is the
        // only change since the last sync.
        bool wasSynced = world.transformStamp() == syncedStamp;
        Transform& t = cc.transform();
        Vec3 objStart = t.position();
        Vec3 start = gv(poseOf(*p).getOrigin());
        Vec3 pos = depenetrate(*p, start);

        Vec3 h(d.x, 0, d.z);
        float v = d.y;
        // The lift is for walking: a move with no level part, such as a pure jump or fall, is made
        // without it.
        bool canStep = cc.stepOffset > 0 && glm::length(h) >= kMinMove;
        Attempt a = attempt(*p, cc, pos, h, v, canStep ? cc.stepOffset : 0);
        // The lift is kept only when it landed no higher than a step, on walkable ground or perched
        // on an edge above walkable ground; otherwise the move is made again without it.
        if (canStep && a.ground && (a.groundY > a.stepTop || (!a.groundWalkable && !walkableBelow(*p, cc, a.pos)))) {
            a = attempt(*p, cc, pos, h, v, 0);
        } else if (canStep && (a.flags & (CharacterController::Sides | CharacterController::Above))) {
            // Lifted, the capsule's top may meet what it passes under unlifted (a lintel over a
            // doorway): the move is made again without the lift and kept if it got further.
            Vec3 along = glm::normalize(h);
            Attempt flat = attempt(*p, cc, pos, h, v, 0);
            // The trials are compared by how far they got along the wanted level direction; the
            // flat one has to win by more than kMinMove, so near ties keep the step.
            if (glm::dot(flat.pos - pos, along) > glm::dot(a.pos - pos, along) + kMinMove) a = flat;
        }
        if (!a.ground && v <= 0) {
            // Resting on the ground without pressing into it still counts as grounded.
            SweepHit s = sweep(*p, a.pos, -kUp, 2 * std::max(cc.skinWidth, 1e-3f));
            // A short probe of two skins finds ground that the move stopped just above, since
            // sweeps leave a gap. It is not made when moving up, so a jump leaves the ground at
            // once.
            if (s.hit && s.normal.y > 1e-3f) {
                a.ground = true;
                a.flags |= CharacterController::Below;
            }
        }
        Vec3 delta = a.pos - start;
        // Drops rounding noise, so a blocked or resting controller does not drift or touch its
        // transform.
        if (glm::length(Vec3(delta.x, 0, delta.z)) < kMinMove) delta.x = delta.z = 0;
        if (std::abs(delta.y) < kMinMove) delta.y = 0;
        if (delta != Vec3(0)) t.setPosition(objStart + delta);
        // The pose is put into Bullet here, so the version is marked as applied and refresh() does
        // not treat the move as a new one.
        p->version = t.version();
        p->body->setWorldTransform(poseOf(*p));
        dw->updateSingleAabb(p->body.get());
        // If everything was in step before, this move is the one change and has been applied
        // already, so the stamp is advanced and the next light sync need not walk the proxies for
        // it.
        if (wasSynced) syncedStamp = world.transformStamp();

        // The motion really made, including the push out of overlaps, not the motion asked for:
        // running into a wall gives a level velocity of about zero.
        cc.velocity_ = dt > 0 ? delta / dt : Vec3(0);
        cc.grounded_ = a.ground;
        cc.flags_ = a.flags;

        // Hits are told after the move, once per collider, so that handlers see the new pose.
        std::vector<std::pair<uint64_t, SweepHit>> hits;
        for (auto& s : a.hits)
            if (s.proxy && std::none_of(hits.begin(), hits.end(), [&](auto& x) { return x.first == s.proxy->id; }))
                hits.emplace_back(s.proxy->id, s);
        if (!hits.empty()) {
            uint64_t selfId = p->id;
            GameObject& o = cc.gameObject();
            std::vector<Handle> comps;
            for (auto& c : o.components()) comps.push_back(c->handle());
            float len = glm::length(d);
            for (auto& [id, s] : hits) {
                for (Handle hc : comps) {
                    Proxy* other = find(id);
                    // Leaves the loop over components; the check is made again for the next
                    // collider that was hit, as the controller itself may still be in the world.
                    if (!other || !find(selfId) || !o.activeInHierarchy()) break;
                    auto* c = static_cast<Component*>(world.resolve(hc));
                    if (!c || c->destroyed()) continue;
                    ControllerHit hit;
                    hit.collider = other->collider;
                    hit.rigidbody = other->collider->attachedRigidbody();
                    hit.object = other->object;
                    hit.point = s.point;
                    hit.normal = s.normal;
                    // The direction asked for, before any sliding. The length cannot be zero here,
                    // because a recorded hit needs a sweep and a sweep needs a move of some
                    // length.
                    hit.moveDirection = d / len;
                    hit.moveLength = len;
                    c->onControllerColliderHit(hit);
                }
            }
        }
        return cc.flags_;
    }

    // ------------------------------------------------------------ ignored pairs

    void ignore(Collider* a, Collider* b, bool on) {
        if (!a || !b || a == b) return;
        uint64_t x = packHandle(a->handle()), y = packHandle(b->handle());
        PairKey k = x < y ? PairKey{x, y} : PairKey{y, x};
        bool changed = on ? ignored.insert(k).second : ignored.erase(k) > 0;
        // Asking for what already holds changes nothing, so the pairs in Bullet are left alone.
        if (!changed) return;
        auto* pa = static_cast<Proxy*>(a->proxy_);
        auto* pb = static_cast<Proxy*>(b->proxy_);
        // The rule is stored even if a collider is not in the world; it takes effect through the
        // filter once both are.
        if (!pa || !pb) return;
        // The pair ends silently: with its key gone from the remembered touches, no exit event is
        // sent.
        if (on) {
            PairKey pk = pairKey(*pa, *pb);
            triggerPairs.erase(pk);
            contactPairs.erase(pk);
        }
        // Taking one side out and back is enough, because a pair needs both and forms again, or
        // not, through the filter.
        readd(*pb);
    }

    void forgetIgnores(const Collider& c) {
        uint64_t x = packHandle(c.handle());
        for (auto it = ignored.begin(); it != ignored.end();)
            it = (it->first == x || it->second == x) ? ignored.erase(it) : std::next(it);
    }
};

// ================================================================ BulletPhysics

BulletPhysics::BulletPhysics(World& world) : impl_(std::make_unique<Impl>(world)) {}
// Defined here because destroying the unique_ptr needs the full definition of Impl.
BulletPhysics::~BulletPhysics() = default;

bool BulletPhysics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                            bool includeTriggers) {
    return impl_->closestRay(origin, direction, maxDistance, layerMask, includeTriggers, hit);
}

bool BulletPhysics::linecast(Vec3 from, Vec3 to, RaycastHit& hit, uint32_t layerMask, bool includeTriggers) {
    float len = glm::length(to - from);
    // Two equal points give no direction to cast along, so nothing is hit.
    if (len <= 0) return false;
    return impl_->closestRay(from, to - from, len, layerMask, includeTriggers, hit);
}

std::vector<RaycastHit> BulletPhysics::raycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                  bool includeTriggers) {
    return impl_->allRay(origin, direction, maxDistance, layerMask, includeTriggers);
}

std::vector<Collider*> BulletPhysics::overlapSphere(Vec3 center, float radius, uint32_t layerMask,
                                                    bool includeTriggers) {
    return impl_->overlap(center, radius, layerMask, includeTriggers);
}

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
    // Both halves of the matrix are written, so the order of the layers does not matter to later
    // lookups.
    impl_->matrix[a][b] = impl_->matrix[b][a] = collide;
    // Pairs are filtered when they form: put the affected colliders in afresh.
    for (auto& p : impl_->proxies)
        if (p->layer == a || p->layer == b) {
            impl_->readd(*p);
            impl_->dropDisallowedPairs(*p);
        }
}

Vec3 BulletPhysics::gravity() const { return impl_->gravityVec; }

// The bodies ignore Bullet's world gravity, so each simulated one gets the new value itself and is
// woken, since a sleeping body would not react to it.
void BulletPhysics::setGravity(Vec3 g) {
    impl_->gravityVec = g;
    impl_->dw->setGravity(bt(g));
    for (auto& p : impl_->proxies)
        if (p->dynamic() && p->body) {
            p->body->setGravity(p->useGravity ? bt(g) : btVector3(0, 0, 0));
            p->body->activate(true);
        }
}

// Reads gravity and the layer pairs that must not collide. A wrong entry is logged and passed
// over, so the settings made before it stay in force.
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
        if (g.is_array() && g.size() == 3 && g[0].is_number() && g[1].is_number() && g[2].is_number())
            setGravity(Vec3(g[0].get<float>(), g[1].get<float>(), g[2].get<float>()));
        else
            log.write(where + ".gravity: expected [x, y, z]");
    }
    if (cfg.contains("ignoreLayerCollisions")) {
        auto& list = cfg["ignoreLayerCollisions"];
        if (!list.is_array()) {
            log.write(where + ".ignoreLayerCollisions: expected a list of [layer, layer] pairs");
            return;
        }
        // A layer may be given as a number from 0 to 31 or by name, the name's place in the list
        // being its number: with the names "Default" and "Water", "Water" is layer 1. An empty
        // name is refused, because it would match an unnamed slot.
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
                // Reports the entry's first unknown layer: if the first of the two can be found,
                // the second must be at fault.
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

// Counts the joints that have a constraint now; those still waiting for a body are left out.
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
        // The handle no longer leads to this collider, so its proxy goes. After the erase the next
        // one has moved to position i, which is why the index advances only in the other branch.
        if (impl_->world.resolve(p.handle) != static_cast<Component*>(p.collider)) {
            impl_->unbuild(p);
            impl_->dropPairsOf(p.id);
            impl_->proxies.erase(impl_->proxies.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void BulletPhysics::colliderEnabled(Collider& c) { impl_->add(c); }
void BulletPhysics::colliderDisabled(Collider& c) { impl_->remove(c); }
// Ignored pairs outlive disabling but not destruction.
void BulletPhysics::colliderDestroyed(Collider& c) {
    impl_->remove(c);
    impl_->forgetIgnores(c);
}

void BulletPhysics::bodyChanged(RigidBody& rb) {
    impl_->markDirty(rb.gameObject());
    // Children's colliders count it as their attached body too.
    std::vector<GameObject*> stack(rb.gameObject().children().begin(), rb.gameObject().children().end());
    // Walks the whole subtree with its own stack and marks each object; the next sync classifies
    // their colliders again.
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        impl_->markDirty(*o);
        stack.insert(stack.end(), o->children().begin(), o->children().end());
    }
}

void BulletPhysics::jointChanged(HingeJoint& j, bool on) { impl_->jointChanged(j, on); }

void BulletPhysics::bodyGone(RigidBody& rb) {
    if (auto* p = static_cast<Proxy*>(rb.proxy_)) {
        if (p->dynamic() && p->body) {
            // Saved here because the links are cut just below, after which unbuild() can no longer
            // reach the rigid body to save it.
            rb.velocity_ = gv(p->body->getLinearVelocity());
            rb.angularVelocity_ = gv(p->body->getAngularVelocity());
        }
        p->rb = nullptr;
        rb.proxy_ = nullptr;
    }
    // The Bullet body stays in the world until the next sync classifies the collider again without
    // its rigid body.
    bodyChanged(rb);
}

int BulletPhysics::moveController(CharacterController& cc, Vec3 d) { return impl_->move(cc, d); }

// Bullet has the current velocity of a simulated body; for one that is kinematic, disabled or
// without a collider the stored value is returned.
Vec3 BulletPhysics::bodyVelocity(const RigidBody& rb, bool angular) const {
    auto* p = static_cast<Proxy*>(rb.proxy_);
    if (!p || !p->body || !p->dynamic()) return angular ? rb.angularVelocity_ : rb.velocity_;
    return gv(angular ? p->body->getAngularVelocity() : p->body->getLinearVelocity());
}

// Stored on the rigid body in either case, so that a body without a Bullet counterpart starts with
// this velocity once it gets one.
void BulletPhysics::setBodyVelocity(RigidBody& rb, Vec3 v, bool angular) {
    (angular ? rb.angularVelocity_ : rb.velocity_) = v;
    auto* p = static_cast<Proxy*>(rb.proxy_);
    if (!p || !p->body || !p->dynamic()) return;
    if (angular)
        p->body->setAngularVelocity(bt(v));
    else
        p->body->setLinearVelocity(bt(v));
    p->body->activate(true);
}

// A body that is not simulated does not count as sleeping.
bool BulletPhysics::bodySleeping(const RigidBody& rb) const {
    auto* p = static_cast<Proxy*>(rb.proxy_);
    return p && p->body && p->dynamic() && !p->body->isActive();
}

Collider* BulletPhysics::bodyCollider(const RigidBody& rb) const {
    auto* p = static_cast<Proxy*>(rb.proxy_);
    return p ? p->collider : nullptr;
}

BulletPhysics* physicsOf(World& w) { return w.system<BulletPhysics>(); }

void installPhysics(World& w, Project* project) {
    // A world gets one physics system; a second call changes nothing and does not read the
    // project's settings again.
    if (w.system<BulletPhysics>()) return;
    auto& p = w.addSystemAs<PhysicsWorld, BulletPhysics>(w);
    if (project && project->config().is_object() && project->config().contains("physics"))
        p.configure(project->config()["physics"], project->layers());
}

}  // namespace engine
