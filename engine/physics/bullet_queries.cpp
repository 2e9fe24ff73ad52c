/*
 * Answers ray, overlap and sweep queries against the colliders in the Bullet world. The public
 * queries reject unusable input, call sync so that transforms written by code count, then fill a
 * callback with filters and run it. In each callback, needsCollision drops colliders before the
 * costlier shape test and addSingleResult records what that test finds. Rays go through walkTrees
 * and RayWalk, which solve boxes, spheres and capsules directly, unless exactRays is off. Ray and
 * sweep hits travel as fractions of the segment and become distances only at the end, in toHit or
 * sweep.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_internal.h"
#include "engine/physics/collider.h"

namespace engine {

using namespace bullet;

// ---------------------------------------------------------------- the query callbacks

bool BulletPhysics::Impl::RayCb::needsCollision(btBroadphaseProxy* bp) const {
    if (!RayResultCallback::needsCollision(bp)) return false;
    Proxy* p = proxyOf(static_cast<btCollisionObject*>(bp->m_clientObject));
    if (!p) return false;
    // With self set, blocks alone decides: the mask, the trigger choice and the origin test below
    // are all skipped.
    if (self) return impl->blocks(*self, *p);
    if (!((mask >> p->layer) & 1u)) return false;
    if (p->trigger && !triggers) return false;
    // A collider that holds the ray's start is left out here, before any shape test, so a ray cast
    // from inside one can reach what lies beyond it.
    return !impl->contains(*p, from);
}

btScalar BulletPhysics::Impl::RayCb::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    Proxy* p = proxyOf(r.m_collisionObject);
    // Some shape tests report the normal in the object's frame, so it is turned by the object's
    // rotation before it is stored.
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back({p, static_cast<float>(r.m_hitFraction), n});
    m_collisionObject = r.m_collisionObject;
    // Lowering the fraction makes the walk ignore anything farther. With all set it stays as it
    // was, so hits behind the first one are still reported.
    if (!all) m_closestHitFraction = r.m_hitFraction;
    return m_closestHitFraction;
}

bool BulletPhysics::Impl::OverlapCb::needsCollision(btBroadphaseProxy* bp) const {
    if (!ContactResultCallback::needsCollision(bp)) return false;
    Proxy* p = proxyOf(static_cast<btCollisionObject*>(bp->m_clientObject));
    if (!p) return false;
    if (self) return impl->blocks(*self, *p);
    if (!((mask >> p->layer) & 1u)) return false;
    return !p->trigger || triggers;
}

// Called for each contact point, with the probe on either side of the pair. Points of one collider
// collapse into one id in found, while push and deepest keep the most deeply sunk point of all
// colliders together.
btScalar BulletPhysics::Impl::OverlapCb::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                                                         int, const btCollisionObjectWrapper* w1, int, int) {
    bool probeIs0 = w0->getCollisionObject() == probe;
    const btCollisionObject* other = probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
    float d = cp.getDistance();
    // A positive distance is a gap: Bullet also reports points that are merely close, and those
    // are no overlap.
    if (d > 0) return 0;
    if (Proxy* p = proxyOf(other)) found.insert(p->id);
    // Depth is negative, so deeper means smaller: -0.05 replaces -0.02. Bullet's normal points
    // from the second object to the first, hence the flip when the probe is second; push then
    // leads the probe out of the other collider.
    if (d < deepest) {
        deepest = d;
        push = probeIs0 ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    }
    return 0;
}

// Unlike the ray and overlap filters this one has no mask, so self must be set before the sweep
// starts.
bool BulletPhysics::Impl::SweepCb::needsCollision(btBroadphaseProxy* bp) const {
    if (!ConvexResultCallback::needsCollision(bp)) return false;
    Proxy* p = proxyOf(static_cast<btCollisionObject*>(bp->m_clientObject));
    return p && impl->blocks(*self, *p);
}

// The fraction returned is the limit for the rest of the sweep. For a hit that does not oppose the
// motion it is returned unchanged, so the search goes on: moving along (1, 0, 0) over a floor with
// normal (0, 1, 0) gives a dot product of 0, and the floor does not count.
btScalar BulletPhysics::Impl::SweepCb::addSingleResult(btCollisionWorld::LocalConvexResult& r,
                                                       bool normalInWorldSpace) {
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Touching something it moves away from does not stop it.
    if (n.dot(dir) >= -1e-4f) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    best.hit = true;
    best.dist = r.m_hitFraction;  // scaled by the caller
    best.normal = normalizeSafe(gv(n));
    best.point = gv(r.m_hitPointLocal);
    best.proxy = proxyOf(r.m_hitCollisionObject);
    return r.m_hitFraction;
}

// ---------------------------------------------------------------- exact rays on primitives

namespace {

// Where a segment from `o` along `d` (t from 0 to 1, in the shape's frame) first enters a shape:
// the fraction and the outward normal there. A segment that starts inside misses, as Bullet's
// general test does (queries leave out what contains the origin anyway); one that starts on the
// surface and goes in hits at 0.
struct Entry {
    bool hit = false;
    btScalar t = 0;
    btVector3 normal{0, 0, 0};
};

// Cuts the segment by the box's three pairs of planes: it is inside from the latest entry to the
// earliest exit. With half (1, 1, 1), o (-3, 0, 0) and d (4, 0, 0), the x axis gives near 0.5 and
// far 1, so the hit is at 0.5 with normal (-1, 0, 0).
Entry rayBox(const btVector3& o, const btVector3& d, const btVector3& half) {
    Entry e;
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int axis = -1;
    btScalar side = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces there is no crossing to divide for: the segment lies
        // between them all along, or it misses the box.
        if (d[i] == 0) {
            if (o[i] < -half[i] || o[i] > half[i]) return e;
            continue;
        }
        btScalar inv = 1 / d[i];
        btScalar near = (-half[i] - o[i]) * inv, far = (half[i] - o[i]) * inv;
        btScalar s = -1;  // the face it comes in through
        // Going in the negative direction the positive face comes first, so the two fractions swap
        // and the normal's sign turns.
        if (near > far) std::swap(near, far), s = 1;
        if (near > enter) enter = near, axis = i, side = s;
        exit = std::min(exit, far);
    }
    // In order: a segment of no length, a start inside the box or past it, planes whose intervals
    // do not overlap, and a box beyond the segment's end.
    if (axis < 0 || enter < 0 || enter > exit || enter > 1) return e;
    e.hit = true;
    e.t = enter;
    e.normal[axis] = side;
    return e;
}

// The sphere of radius r about `c`.
Entry raySphere(const btVector3& o, const btVector3& d, const btVector3& c, btScalar r) {
    Entry e;
    btVector3 m = o - c;
    btScalar a = d.length2(), b = m.dot(d), k = m.length2() - r * r;
    if (k < 0 || a == 0) return e;  // starts inside
    // Solves a*t*t + 2*b*t + k = 0, with b being half the usual middle term. For r 1 at the
    // origin, o (-3, 0, 0) and d (4, 0, 0): a is 16, b is -12, k is 8, disc is 16, and t is (12 -
    // 4) / 16 = 0.5.
    btScalar disc = b * b - a * k;
    if (disc < 0) return e;
    // The smaller root is the way in. Starting exactly on the surface (k is 0), it is 0 when
    // heading inwards and negative, so a miss, when heading out.
    btScalar t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > 1) return e;
    e.hit = true;
    e.t = t;
    e.normal = (m + d * t) / r;
    return e;
}

// The capsule of radius r about the segment from -halfSegment to +halfSegment on `axis`: the first
// entry into the union of its side and its two end spheres is the earliest entry into any of them.
Entry rayCapsule(const btVector3& o, const btVector3& d, int axis, btScalar halfSegment, btScalar r) {
    Entry e;
    btVector3 onAxis(0, 0, 0);
    // The point of the inner segment nearest to the start; being closer to it than r is the same
    // as being inside the capsule.
    onAxis[axis] = std::clamp(o[axis], -halfSegment, halfSegment);
    if ((o - onAxis).length2() < r * r) return e;  // starts inside
    btVector3 po = o, pd = d;
    // Without the axis component the side becomes a circle in a plane, solved by the same
    // quadratic as the sphere.
    po[axis] = 0;
    pd[axis] = 0;
    btScalar a = pd.length2(), b = po.dot(pd), k = po.length2() - r * r;
    // A ray parallel to the axis has a equal to 0 and can enter only through an end sphere.
    if (a > 0) {
        btScalar disc = b * b - a * k;
        if (disc >= 0) {
            btScalar t = (-b - std::sqrt(disc)) / a;
            btScalar along = o[axis] + d[axis] * t;
            // The quadratic describes an endless cylinder, so an entry past the segment's ends is
            // dropped and left to the spheres. With axis 1, halfSegment 1 and r 0.5, a ray from
            // (-2, 1.2, 0) along (4, 0, 0) meets the cylinder at 0.375, but 1.2 is above 1; the
            // upper sphere gives the true entry, at about 0.385.
            if (t >= 0 && t <= 1 && std::abs(along) <= halfSegment) {
                e.hit = true;
                e.t = t;
                e.normal = (po + pd * t) / r;
            }
        }
    }
    for (btScalar s : {btScalar(-1), btScalar(1)}) {
        btVector3 c(0, 0, 0);
        c[axis] = s * halfSegment;
        Entry cap = raySphere(o, d, c, r);
        if (cap.hit && (!e.hit || cap.t < e.t)) e = cap;
    }
    return e;
}

// Bullet's broad-phase walk along the ray, testing boxes, spheres and capsules exactly and
// handing every other shape to Bullet's own test, with the same filters and callbacks.
struct RayWalk : btBroadphaseRayCallback {
    btCollisionWorld::RayResultCallback& cb;
    btTransform fromT, toT;
    btVector3 dir;

    // The two points must differ, since the direction between them is normalised. With dir of unit
    // length, m_lambda_max is the ray's length and box distances along it are in world units.
    RayWalk(btCollisionWorld::RayResultCallback& c, const btVector3& from, const btVector3& to) : cb(c) {
        fromT.setIdentity();
        fromT.setOrigin(from);
        toT.setIdentity();
        toT.setOrigin(to);
        dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            // A zero component gets a huge inverse in place of a division by zero.
            m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!cb.needsCollision(obj->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = obj->getCollisionShape();
        const btTransform& pose = obj->getWorldTransform();
        // Poses only turn and move, so a fraction found in the shape's frame is the same fraction
        // along the world ray and needs no conversion.
        btVector3 o = pose.invXform(fromT.getOrigin()), d = pose.invXform(toT.getOrigin()) - o;
        Entry e;
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                // Bullet keeps the box's half extents reduced by its collision margin; this call
                // gives the full size back.
                e = rayBox(o, d, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin());
                break;
            case SPHERE_SHAPE_PROXYTYPE:
                e = raySphere(o, d, btVector3(0, 0, 0), static_cast<const btSphereShape*>(shape)->getRadius());
                break;
            case CAPSULE_SHAPE_PROXYTYPE: {
                auto* c = static_cast<const btCapsuleShape*>(shape);
                // The half height here is that of the inner segment, without the round ends, as
                // rayCapsule expects.
                e = rayCapsule(o, d, c->getUpAxis(), c->getHalfHeight(), c->getRadius());
                break;
            }
            default:
                // Reports to cb by itself, possibly several times for one mesh.
                btCollisionWorld::rayTestSingle(fromT, toT, obj, shape, pose, cb);
                return true;
        }
        // An equal fraction is kept too: the nearest-hit query gives ties to the older collider.
        if (!e.hit || e.t > cb.m_closestHitFraction) return true;
        // The normal is already rotated into the world here, which is what the true passed below
        // tells the callback.
        btCollisionWorld::LocalRayResult r(obj, nullptr, pose.getBasis() * e.normal, e.t);
        cb.addSingleResult(r, true);
        return true;
    }
};

// Bullet's broad-phase walk visits every leaf whose box the whole ray crosses. This one goes
// nearer child first and, for a nearest-hit query, leaves out boxes that begin beyond the nearest
// hit found so far (a little slack keeps boxes that begin exactly there: a tie goes to the older
// collider). Every collider that can give the nearest hit is still tested.
void walkTrees(btDbvtBroadphase& broadphase, std::vector<const btDbvtNode*>& stack, RayWalk& walk) {
    const btVector3 from = walk.fromT.getOrigin();
    stack.clear();
    // The broad phase keeps separate trees for moving and for settled objects, and both have to be
    // searched.
    for (const btDbvt& tree : broadphase.m_sets)
        if (tree.m_root) stack.push_back(tree.m_root);
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        // Worked out again for each node, because a hit found meanwhile shortens it: on a ray 10
        // long with a hit at 0.3, boxes beginning beyond about 3.0004 are skipped.
        const btScalar limit = walk.m_lambda_max * walk.cb.m_closestHitFraction * btScalar(1.0001) + btScalar(1e-4);
        btVector3 bounds[2] = {node->volume.Mins(), node->volume.Maxs()};
        btScalar tmin = 0;
        if (!btRayAabb2(from, walk.m_rayDirectionInverse, walk.m_signs, bounds, tmin, 0, limit)) continue;
        if (node->isleaf()) {
            walk.process(static_cast<const btBroadphaseProxy*>(node->data));
            continue;
        }
        // The farther child goes on the stack first, so that the nearer is taken first.
        const btScalar a = walk.dir.dot(node->childs[0]->volume.Center());
        const btScalar b = walk.dir.dot(node->childs[1]->volume.Center());
        // Comparing box centres is only a guess at the order. A wrong one costs extra tests but
        // loses no hit, as both children are pushed.
        const int nearer = a <= b ? 0 : 1;
        stack.push_back(node->childs[1 - nearer]);
        stack.push_back(node->childs[nearer]);
    }
}

}  // namespace

// ---------------------------------------------------------------- queries

void BulletPhysics::Impl::runRay(RayCb& cb, Vec3 origin, Vec3 dir, float len) {
    cb.impl = this;
    cb.from = bt(origin);
    // Triangles are hit only from their front side.
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btVector3 to = bt(origin + dir * len);
    if (!exactRays) {
        dw->rayTest(cb.from, to, cb);
        return;
    }
    RayWalk walk(cb, cb.from, to);
    // rayStack is shared by all rays of this world and cleared at the start of each walk, so no
    // ray may be started from inside another's callback.
    walkTrees(broadphase, rayStack, walk);
}

// Needs the same unit dir and len the ray was run with: a fraction of 0.25 on a length of 8 is a
// distance of 2.
RaycastHit BulletPhysics::Impl::toHit(const RayCb::Hit& h, Vec3 origin, Vec3 dir, float len) {
    RaycastHit out;
    out.collider = h.p->collider;
    out.object = h.p->object;
    out.distance = h.frac * len;
    out.point = origin + dir * out.distance;
    out.normal = normalizeSafe(gv(h.normal));
    return out;
}

bool BulletPhysics::Impl::closestRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask, bool triggers,
                                     RaycastHit& hit) {
    Vec3 dir = normalizeSafe(direction);
    // Written as a negated comparison so that a NaN distance is refused too. On every false return
    // hit is left untouched.
    if (dir == Vec3(0) || !(maxDistance > 0)) return false;
    sync(false);
    // The default distance is infinite, which would give no usable end point, so it is capped.
    float len = std::min(maxDistance, kRayFar);
    RayCb cb;
    cb.mask = mask;
    cb.triggers = triggers;
    runRay(cb, origin, dir, len);
    // cb.hits can hold several entries even for a nearest-hit query, since each nearer one was
    // added after those before it; the order of the walk must not decide between equals, so the
    // lower id does.
    const RayCb::Hit* best = nullptr;
    for (auto& h : cb.hits)
        if (!best || h.frac < best->frac || (h.frac == best->frac && h.p->id < best->p->id)) best = &h;
    if (!best) return false;
    hit = toHit(*best, origin, dir, len);
    return true;
}

std::vector<RaycastHit> BulletPhysics::Impl::allRay(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask,
                                                    bool triggers) {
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
        // A new slot starts out null. The pointers stay good because cb.hits no longer grows once
        // the ray has run.
        auto& slot = nearest[h.p->id];
        if (!slot || h.frac < slot->frac) slot = &h;
    }
    std::vector<const RayCb::Hit*> list;
    for (auto& [id, h] : nearest) list.push_back(h);
    // The list arrives in id order and the sort is stable, so colliders at equal distance stay
    // ordered by id.
    std::stable_sort(list.begin(), list.end(), [](auto* x, auto* y) { return x->frac < y->frac; });
    for (auto* h : list) out.push_back(toHit(*h, origin, dir, len));
    return out;
}

std::vector<Collider*> BulletPhysics::Impl::overlap(Vec3 center, float radius, uint32_t mask, bool triggers) {
    std::vector<Collider*> out;
    // Refuses negative and NaN radii. Zero is allowed and becomes a tiny sphere below, which makes
    // it a point query.
    if (!(radius >= 0)) return out;
    sync(false);
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    // The probe lives on the stack and is never added to the world; contactTest only needs its
    // shape and pose.
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center)));
    OverlapCb cb;
    cb.impl = this;
    cb.probe = &probe;
    cb.mask = mask;
    cb.triggers = triggers;
    dw->contactTest(&probe, cb);
    for (uint64_t id : cb.found)
        if (Proxy* p = find(id)) out.push_back(p->collider);
    return out;
}

// Moves the shape of p without rotation, whatever its object's pose, and p.shape must be convex
// for the cast to hold. It does not call sync, so transforms have to be applied beforehand.
SweepHit BulletPhysics::Impl::sweep(const Proxy& p, Vec3 from, Vec3 dir, float len) const {
    SweepCb cb;
    cb.impl = this;
    cb.self = &p;
    cb.dir = bt(dir);
    btTransform a(btQuaternion::getIdentity(), bt(from)), b(btQuaternion::getIdentity(), bt(from + dir * len));
    dw->convexSweepTest(static_cast<const btConvexShape*>(p.shape.get()), a, b, cb, 0);
    // Turns the fraction into a distance: 0.25 of a len of 2 is 0.5. It is meaningful only when
    // best.hit is set.
    cb.best.dist *= len;
    return cb.best;
}

bool BulletPhysics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                            bool includeTriggers) {
    return impl_->closestRay(origin, direction, maxDistance, layerMask, includeTriggers, hit);
}

bool BulletPhysics::linecast(Vec3 from, Vec3 to, RaycastHit& hit, uint32_t layerMask, bool includeTriggers) {
    float len = glm::length(to - from);
    // Equal end points give no direction, so nothing is hit, even inside a collider.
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

}  // namespace engine
