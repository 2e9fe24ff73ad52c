#pragma once
// Inside the physics world on Bullet; only the physics module's sources include this. One record
// (Proxy) per collider in the Bullet world, and the world's state, split by concern:
//   bullet_world.cpp       the Bullet world, shapes, building and syncing colliders and bodies,
//                          joints, the step, ignored pairs, and the BulletPhysics front;
//   bullet_events.cpp      trigger and collision events: collected after the step, delivered
//                          through one path;
//   bullet_queries.cpp     rays, line casts, overlaps and the capsule sweep;
//   bullet_controller.cpp  the character controller, built on the sweep.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/physics/bullet_physics.h"

namespace engine {

class Transform;
class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class MeshCollider;

namespace bullet {

inline constexpr float kMinMove = 1e-4f;      // shorter controller segments are not made at all
inline constexpr float kRayFar = 1e4f;        // "infinite" rays stop here
inline constexpr float kContactSlop = 0.01f;  // contact points nearer than this count as touching
inline constexpr float kInsideTolerance = 1e-4f;

inline btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 gv(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat gq(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

enum class Kind { Static, Kinematic, DynamicBody, KinematicBody, Controller };
enum class ShapeType { None, Box, Sphere, Capsule, Mesh, Hull };

// What a Bullet shape was built from; a change rebuilds the shape.
struct ShapeKey {
    ShapeType type = ShapeType::None;
    float a = 0, b = 0, c = 0;  // box half extents; sphere radius; capsule radius and half segment
    int axis = 1;
    Vec3 offset{0};  // centre, scaled, in the object's frame
    Vec3 scale{1};
    size_t count = 0;
    Vec3 first{0}, last{0};
    bool operator==(const ShapeKey&) const = default;
};

// The fields of a collider that its shape depends on, besides its transform: compared at each
// step for colliders that are not static, since code writes them directly.
struct ShapeFields {
    Vec3 center{0}, size{0};
    float radius = 0, height = 0;
    int direction = 0;
    size_t count = 0;
    Vec3 first{0}, last{0};
    bool convex = false;
    bool operator==(const ShapeFields&) const = default;
};

inline uint64_t packHandle(Handle h) { return (static_cast<uint64_t>(h.index) << 32) | h.generation; }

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
    // The events the object's components handle (EventKind bits), recomputed when its
    // component count changes.
    size_t listenerCheckCount = ~size_t(0);
    uint8_t listens = kAllEvents;
    // Colliders that are not simulated sleep while they stay where they are, so that Bullet does
    // not test their pairs again: `awake` while on the world's awake list, `movedStep` the step
    // before which it last moved (or was put into the world).
    bool awake = false;
    uint64_t movedStep = 0;
    RigidBody* rb = nullptr;     // the body this collider shapes (body kinds only)
    RigidBody* owner = nullptr;  // attachedRigidbody when classified: colliders of one body never meet
    Kind kind = Kind::Static;
    bool trigger = false;
    bool moved = false;  // moved by code since it was enabled
    int layer = 0;
    ShapeKey key;
    ShapeFields fields;  // the collider's own fields the key was made from
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> body;
    uint64_t version = 0;  // transform version last applied
    float mass = -1, drag = -1, angularDrag = -1, sleepThreshold = -1;
    bool useGravity = true;
    Vec3 preVelocity{0};

    bool dynamic() const { return kind == Kind::DynamicBody; }
};

inline Proxy* proxyOf(const btCollisionObject* o) { return o ? static_cast<Proxy*>(o->getUserPointer()) : nullptr; }

using PairKey = std::pair<uint64_t, uint64_t>;
inline PairKey pairKey(const Proxy& a, const Proxy& b) {
    return a.id < b.id ? PairKey{a.id, b.id} : PairKey{b.id, a.id};
}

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

}  // namespace bullet

struct BulletPhysics::Impl {
    using Kind = bullet::Kind;
    using ShapeKey = bullet::ShapeKey;
    using Proxy = bullet::Proxy;
    using PairKey = bullet::PairKey;
    using Contact = bullet::Contact;
    using SweepHit = bullet::SweepHit;

    struct Filter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    };
    struct JointRec {
        Handle joint{};
        std::unique_ptr<btTypedConstraint> constraint;
        btRigidBody* a = nullptr;
        btRigidBody* b = nullptr;
    };

    // Bullet's dispatcher, with a near callback that spares testing again a pair whose result
    // cannot have changed (`nearCallback`).
    struct Dispatcher : btCollisionDispatcher {
        Impl* impl;
        Dispatcher(btCollisionConfiguration* c, Impl* i) : btCollisionDispatcher(c), impl(i) {}
    };
    // The two poses a pair was last tested at, bit for bit (the basis rows and the origin).
    using Pose = std::array<uint32_t, 12>;
    struct TestedPair {
        Pose a{}, b{};
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& k) const {
            return std::hash<uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
        }
    };

    World& world;
    btDefaultCollisionConfiguration config;
    Dispatcher dispatcher{&config, this};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dw;
    Filter filter;

    std::vector<std::unique_ptr<Proxy>> proxies;  // sorted by id
    std::vector<uint64_t> ids;                    // their ids, side by side: find() searches these
    uint64_t nextId = 1;
    std::vector<Handle> dirtyObjects;
    std::unordered_set<uint64_t> dirtySet;  // the packed handles on dirtyObjects
    // Colliders added since the last sync: their fields are usually set right after they are
    // added, so the next sync of any kind looks at them in full.
    std::vector<uint64_t> fresh;
    std::set<PairKey> ignored;  // packed component handles
    bool matrix[32][32];
    Vec3 gravityVec{0, -9.81f, 0};
    // The pairs touching after the last step, sorted by key.
    std::vector<PairKey> triggerPairs;
    std::vector<std::pair<PairKey, Contact>> contactPairs;
    // Counts proxies taken out of `proxies`: while it stays the same, a Proxy* found earlier is
    // still the one with its id, so event delivery need not look it up again.
    uint64_t proxiesRemoved = 0;
    std::vector<JointRec> joints;
    bool jointsDirty = false;
    // Steps made so far, and the colliders that are not simulated and have moved or entered the
    // world since a step: they are tested at the next step, then put to sleep if they stay still.
    uint64_t stepCount = 1;
    std::vector<uint64_t> awake;
    // The components an event is told to, for every delivery in progress (nested deliveries
    // stack up on it): kept between deliveries so that telling allocates nothing.
    std::vector<Handle> deliveryStack;
    uint64_t syncedStamp = ~0ull;
    bool exactRays = true;  // see BulletPhysics::setExactRays
    // Scratch of the sync, kept to spare allocations: the objects moved since the last sync and
    // the colliders to look at.
    std::vector<Handle> movedObjects;
    std::vector<GameObject*> walk;
    // Sorted, searched by halves: a hash set's clearing wipes all its buckets, as many as it ever
    // needed, at every sync.
    std::vector<const GameObject*> movedSet;
    // Whether each component class is a collider, found once per class.
    std::unordered_map<const ComponentClass*, bool> colliderClasses;
    std::vector<Proxy*> toRefresh;
    // The colliders whose fields are compared at each step: all but the static ones, whose
    // fields are read when they enter the world and whenever they move or change layer. Remade
    // when colliders come, go or are rebuilt.
    std::vector<Proxy*> watched;
    bool watchedDirty = true;
    const std::vector<Proxy*>& watchedNow();

    explicit Impl(World& w);
    ~Impl();

    // ------------------------------------------------------------ the world (bullet_world.cpp)
    Proxy* find(uint64_t id) const;
    bool layersCollide(int a, int b) const;
    bool isIgnored(const Proxy& a, const Proxy& b) const;
    // Whether two colliders may touch at all (broadphase pairs, events).
    bool pairAllowed(const Proxy& a, const Proxy& b) const;
    // Whether a controller (or any solid query for it) is blocked by `o`.
    bool blocks(const Proxy& self, const Proxy& o) const;

    static Vec3 absScale(const Transform& t);
    ShapeKey keyOf(const Proxy& p) const;
    static bullet::ShapeFields fieldsOf(const Proxy& p);
    void makeShape(Proxy& p);
    btTransform poseOf(const Proxy& p) const;
    // Whether a world point lies inside the collider (meshes contain nothing).
    bool contains(const Proxy& p, const btVector3& point) const;

    Kind classify(Proxy& p);
    void groupsOf(const Proxy& p, int& group, int& mask) const;
    void addToWorld(Proxy& p);
    void applyBodyParams(Proxy& p, bool force);
    void build(Proxy& p);
    void unbuild(Proxy& p);
    void rebuild(Proxy& p);
    void readd(Proxy& p);
    void dropDisallowedPairs(const Proxy& p);
    void dropPairsOf(uint64_t id);

    void add(Collider& c);
    void remove(Collider& c);
    void markDirty(GameObject& o);

    void setPose(Proxy& p);
    // Marks a collider that is not simulated as moved: its pairs are tested at the next step.
    void wake(Proxy& p);
    // Puts to sleep the colliders that have not moved since the last step.
    void settle();
    void refresh(Proxy& p, bool full, bool reclassify);
    // Whether a field the shape or the pairs are built from (size, trigger flag, layer...)
    // differs from what the collider was built with.
    bool fieldsChanged(const Proxy& p) const;
    // Adds the colliders of `o` and of everything under it to toRefresh.
    void collectMoved(GameObject& o);
    bool isCollider(Component& c);
    void sync(bool full);

    void detachJoints(btRigidBody* body);
    void dropConstraint(JointRec& j);
    void jointChanged(Joint& joint, bool on);
    static btRigidBody* simulated(RigidBody* rb);
    // The Bullet constraint of a joint between `a` (the body of the joint's object, shaped by
    // `pa`) and `b` (null: the world), at the two bodies' poses now.
    std::unique_ptr<btTypedConstraint> makeConstraint(const Joint& joint, const Proxy& pa, btRigidBody* a,
                                                      btRigidBody* b) const;
    void syncJoints();

    void flushForces();
    // Dynamic bodies write their poses to their transforms, higher ones in the tree first.
    void writeBack();
    std::vector<std::pair<int, Proxy*>> nestedWrites;  // scratch of writeBack: depth and body
    void step(float dt);

    void ignore(Collider* a, Collider* b, bool on);
    void forgetIgnores(const Collider& c);

    // ------------------------------------------------------------ events (bullet_events.cpp)
    enum class Ev { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    // A pair touching after this step, with its two proxies (a has the key's first id).
    struct Touch {
        PairKey k;
        Proxy* a;
        Proxy* b;
        Contact c;
        bool before = false;  // it touched after the step before too
    };
    struct EventItem {
        Ev ev;
        PairKey k;
        Proxy* a;  // null for exits: found when told
        Proxy* b;
        Contact c;
    };
    // Pairs whose contacts never reach the solver (a trigger in them, or neither side simulated)
    // and the poses they were last tested at: such a pair is not tested again while both stay
    // exactly there, which leaves its contacts as they were. The player's capsule and the
    // trigger under it, which move together and touch at every step, are one.
    std::unordered_map<PairKey, TestedPair, PairKeyHash> tested;
    size_t pairsTested = 0;  // at the last step
    static Pose poseBits(const btTransform& t);
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info);
    // Scratch of deliverEvents, kept to spare allocations.
    std::vector<Touch> trigNow, colsNow, touchScratch;
    std::vector<std::pair<PairKey, size_t>> touchOrder;
    std::vector<EventItem> eventItems, exitScratch;
    // The pairs touching now, each list sorted by key (of a pair reported twice, the first).
    void collectEvents(std::vector<Touch>& trig, std::vector<Touch>& cols);
    static void erasePair(std::vector<PairKey>& v, const PairKey& k);
    static void erasePair(std::vector<std::pair<PairKey, Contact>>& v, const PairKey& k);
    // The events that some component of the collider's object handles.
    static uint8_t listeners(Proxy& p);
    // The proxy of a collider while it is still in the world as the one with that id.
    Proxy* inWorld(Handle collider, uint64_t id) const;
    // Tells the components of `self`'s object of an event with `other`.
    void deliver(Ev ev, Proxy* self, Proxy* other, const Contact& ct, bool selfLow);
    void deliverEvents();
    // Calls fn(component, other) for each component of self's object whose class handles
    // `event`, for as long as both colliders are in the world and the object is active: handlers
    // may switch off or destroy either. Trigger, collision and controller hits all reach
    // components through it.
    template <class Fn>
    void tellComponents(Proxy* self, Proxy* other, uint8_t event, Fn&& fn);

    // ------------------------------------------------------------ queries (bullet_queries.cpp)
    struct RayCb : btCollisionWorld::RayResultCallback {
        const Impl* impl = nullptr;
        uint32_t mask = kAllLayers;
        bool triggers = false;
        const Proxy* self = nullptr;  // controller probes: solids that block it
        btVector3 from;
        bool all = false;
        struct Hit {
            Proxy* p;
            float frac;
            btVector3 normal;
        };
        std::vector<Hit> hits;
        bool needsCollision(btBroadphaseProxy* bp) const override;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override;
    };
    struct OverlapCb : btCollisionWorld::ContactResultCallback {
        const Impl* impl = nullptr;
        const btCollisionObject* probe = nullptr;
        uint32_t mask = kAllLayers;
        bool triggers = false;
        const Proxy* self = nullptr;  // depenetration of a controller
        std::set<uint64_t> found;
        float deepest = 0;
        btVector3 push{0, 0, 0};
        bool needsCollision(btBroadphaseProxy* bp) const override;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override;
    };
    struct SweepCb : btCollisionWorld::ConvexResultCallback {
        const Impl* impl = nullptr;
        const Proxy* self = nullptr;
        btVector3 dir;
        SweepHit best;
        bool needsCollision(btBroadphaseProxy* bp) const override;
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override;
    };
    void runRay(RayCb& cb, Vec3 origin, Vec3 dir, float len);
    std::vector<const btDbvtNode*> rayStack;  // scratch of the rays' walk through the broad phase
    static RaycastHit toHit(const RayCb::Hit& h, Vec3 origin, Vec3 dir, float len);
    bool closestRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask, bool triggers, RaycastHit& hit);
    std::vector<RaycastHit> allRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask, bool triggers);
    std::vector<Collider*> overlap(Vec3 center, float radius, uint32_t mask, bool triggers);
    // The capsule of `p` swept from `from` along `dir` for `len`: the first solid that blocks it.
    SweepHit sweep(const Proxy& p, Vec3 from, Vec3 dir, float len) const;

    // ------------------------------------------------------------ the controller (bullet_controller.cpp)
    struct Attempt {
        Vec3 pos{0};
        bool ground = false, groundWalkable = false;
        float groundY = 0;  // height of the contact it landed on
        float stepTop = 0;
        int flags = 0;
        std::vector<SweepHit> hits;
    };
    Vec3 depenetrate(Proxy& p, Vec3 pos);
    Attempt attempt(const Proxy& p, const CharacterController& cc, Vec3 pos, Vec3 h, float v, float lift) const;
    bool walkableBelow(const Proxy& p, const CharacterController& cc, Vec3 pos);
    int move(CharacterController& cc, Vec3 d);
};

// `self` and `other` are in the world now (or null: nothing is told).
template <class Fn>
void BulletPhysics::Impl::tellComponents(Proxy* self, Proxy* other, uint8_t event, Fn&& fn) {
    if (!self || !other || !(listeners(*self) & event)) return;
    const uint64_t selfId = self->id, otherId = other->id;
    GameObject* o = self->object;
    if (!o->activeInHierarchy()) return;
    const Handle selfHandle = self->handle, otherHandle = other->handle;
    const size_t base = deliveryStack.size();
    for (auto& c : o->components())
        if (c->events() & event) deliveryStack.push_back(c->handle());
    // By index: a handler's own deliveries push onto the stack and take their part off again.
    for (size_t i = base; i < deliveryStack.size(); ++i) {
        other = inWorld(otherHandle, otherId);
        if (!other || !inWorld(selfHandle, selfId) || !o->activeInHierarchy()) break;
        auto* c = static_cast<Component*>(world.resolve(deliveryStack[i]));
        if (!c || c->destroyed()) continue;
        fn(*c, *other);
    }
    deliveryStack.resize(base);
}

}  // namespace engine
