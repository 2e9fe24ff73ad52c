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
    if (self) return impl->blocks(*self, *p);
    if (!((mask >> p->layer) & 1u)) return false;
    if (p->trigger && !triggers) return false;
    return !impl->contains(*p, from);
}

btScalar BulletPhysics::Impl::RayCb::addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) {
    Proxy* p = proxyOf(r.m_collisionObject);
    btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hits.push_back({p, static_cast<float>(r.m_hitFraction), n});
    m_collisionObject = r.m_collisionObject;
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

btScalar BulletPhysics::Impl::OverlapCb::addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                                                         int, const btCollisionObjectWrapper* w1, int, int) {
    bool probeIs0 = w0->getCollisionObject() == probe;
    const btCollisionObject* other = probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
    float d = cp.getDistance();
    if (d > 0) return 0;
    if (Proxy* p = proxyOf(other)) found.insert(p->id);
    if (d < deepest) {
        deepest = d;
        push = probeIs0 ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    }
    return 0;
}

bool BulletPhysics::Impl::SweepCb::needsCollision(btBroadphaseProxy* bp) const {
    if (!ConvexResultCallback::needsCollision(bp)) return false;
    Proxy* p = proxyOf(static_cast<btCollisionObject*>(bp->m_clientObject));
    return p && impl->blocks(*self, *p);
}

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

// ---------------------------------------------------------------- queries

void BulletPhysics::Impl::runRay(RayCb& cb, Vec3 origin, Vec3 dir, float len) {
    cb.impl = this;
    cb.from = bt(origin);
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    dw->rayTest(cb.from, bt(origin + dir * len), cb);
}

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
    if (dir == Vec3(0) || !(maxDistance > 0)) return false;
    sync(false);
    float len = std::min(maxDistance, kRayFar);
    RayCb cb;
    cb.mask = mask;
    cb.triggers = triggers;
    runRay(cb, origin, dir, len);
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
        auto& slot = nearest[h.p->id];
        if (!slot || h.frac < slot->frac) slot = &h;
    }
    std::vector<const RayCb::Hit*> list;
    for (auto& [id, h] : nearest) list.push_back(h);
    std::stable_sort(list.begin(), list.end(), [](auto* x, auto* y) { return x->frac < y->frac; });
    for (auto* h : list) out.push_back(toHit(*h, origin, dir, len));
    return out;
}

std::vector<Collider*> BulletPhysics::Impl::overlap(Vec3 center, float radius, uint32_t mask, bool triggers) {
    std::vector<Collider*> out;
    if (!(radius >= 0)) return out;
    sync(false);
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
    for (uint64_t id : cb.found)
        if (Proxy* p = find(id)) out.push_back(p->collider);
    return out;
}

SweepHit BulletPhysics::Impl::sweep(const Proxy& p, Vec3 from, Vec3 dir, float len) const {
    SweepCb cb;
    cb.impl = this;
    cb.self = &p;
    cb.dir = bt(dir);
    btTransform a(btQuaternion::getIdentity(), bt(from)), b(btQuaternion::getIdentity(), bt(from + dir * len));
    dw->convexSweepTest(static_cast<const btConvexShape*>(p.shape.get()), a, b, cb, 0);
    cb.best.dist *= len;
    return cb.best;
}

bool BulletPhysics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                            bool includeTriggers) {
    return impl_->closestRay(origin, direction, maxDistance, layerMask, includeTriggers, hit);
}

bool BulletPhysics::linecast(Vec3 from, Vec3 to, RaycastHit& hit, uint32_t layerMask, bool includeTriggers) {
    float len = glm::length(to - from);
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
