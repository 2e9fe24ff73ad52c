#include <algorithm>
#include <bit>

#include "engine/core/transform.h"
#include "engine/physics/bullet_internal.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"

namespace engine {

using namespace bullet;

namespace {

using Touch = BulletPhysics::Impl::Touch;

// Sorts by key and keeps the first found of each key, as inserting into an ordered set would.
// The keys and places are sorted, not the pairs themselves.
void sortPairs(std::vector<Touch>& v, std::vector<std::pair<PairKey, size_t>>& order, std::vector<Touch>& scratch) {
    order.clear();
    for (size_t i = 0; i < v.size(); ++i) order.emplace_back(v[i].k, i);
    std::sort(order.begin(), order.end());
    scratch.clear();
    for (size_t i = 0; i < order.size(); ++i)
        if (i == 0 || order[i].first != order[i - 1].first) scratch.push_back(v[order[i].second]);
    v.swap(scratch);
}

}  // namespace

BulletPhysics::Impl::Pose BulletPhysics::Impl::poseBits(const btTransform& t) {
    Pose p;
    for (int r = 0; r < 4; ++r) {
        const btVector3& v = r < 3 ? t.getBasis()[r] : t.getOrigin();
        for (int i = 0; i < 3; ++i) p[r * 3 + i] = std::bit_cast<uint32_t>(static_cast<float>(v[i]));
    }
    return p;
}

// Bullet tests every pair at every step while one side is awake. A pair whose contacts go to no
// solver (Bullet's own test of a response) only tells the events whether it touches; tested
// again at the very poses of its last test, it would find the same contacts, so it is left as it
// is. A pair seen for the first time, or with either side moved by even a bit, is tested.
void BulletPhysics::Impl::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    Impl& self = *static_cast<Dispatcher&>(d).impl;
    auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const Proxy* a = proxyOf(o0);
    const Proxy* b = proxyOf(o1);
    if (!d.needsCollision(o0, o1)) return;  // both asleep: Bullet itself leaves the pair as it is
    if (!a || !b || d.needsResponse(o0, o1)) {
        ++self.pairsTested;
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
        return;
    }
    Pose pa = poseBits(o0->getWorldTransform()), pb = poseBits(o1->getWorldTransform());
    PairKey key{a->id, b->id};
    if (pair.m_algorithm) {
        auto it = self.tested.find(key);
        if (it != self.tested.end() && it->second.a == pa && it->second.b == pb) return;
    }
    ++self.pairsTested;
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
    if (pair.m_algorithm) self.tested[key] = {pa, pb};
}

void BulletPhysics::Impl::collectEvents(std::vector<Touch>& trig, std::vector<Touch>& cols) {
    trig.clear();
    cols.clear();
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int np = m->getNumContacts();
        if (np == 0) continue;
        Proxy* a = proxyOf(m->getBody0());
        Proxy* b = proxyOf(m->getBody1());
        if (!a || !b || !pairAllowed(*a, *b)) continue;
        if (a->id > b->id) std::swap(a, b);  // a holds the key's first id
        if (a->trigger || b->trigger) {
            for (int k = 0; k < np; ++k)
                if (m->getContactPoint(k).getDistance() < 0) {
                    trig.push_back({pairKey(*a, *b), a, b, {}});
                    break;
                }
            continue;
        }
        if (a->controller || b->controller) continue;
        if (!a->dynamic() && !b->dynamic()) continue;
        int best = -1;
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
        Vec3 nOnB = gv(cp.m_normalWorldOnB);  // from body 1 towards body 0
        // Body 0 is the lower id unless the swap above turned them round.
        bool body0Low = proxyOf(m->getBody0()) == a;
        c.normalToLow = body0Low ? nOnB : -nOnB;
        c.relVelLow = b->preVelocity - a->preVelocity;
        cols.push_back({pairKey(*a, *b), a, b, c});
    }
    sortPairs(trig, touchOrder, touchScratch);
    sortPairs(cols, touchOrder, touchScratch);
}

uint8_t BulletPhysics::Impl::listeners(Proxy& p) {
    const auto& comps = p.object->components();
    if (comps.size() == p.listenerCheckCount) return p.listens;
    p.listenerCheckCount = comps.size();
    p.listens = 0;
    for (auto& c : comps) p.listens |= c->events();
    return p.listens;
}

Proxy* BulletPhysics::Impl::inWorld(Handle collider, uint64_t id) const {
    auto* c = static_cast<Collider*>(static_cast<Component*>(world.resolve(collider)));
    auto* p = c ? static_cast<Proxy*>(c->proxy_) : nullptr;
    return p && p->id == id ? p : nullptr;
}

void BulletPhysics::Impl::deliver(Ev ev, Proxy* self, Proxy* other, const Contact& ct, bool selfLow) {
    static constexpr uint8_t kBits[] = {kTriggerEnterEvent,   kTriggerStayEvent,   kTriggerExitEvent,
                                        kCollisionEnterEvent, kCollisionStayEvent, kCollisionExitEvent};
    tellComponents(self, other, kBits[static_cast<int>(ev)], [&](Component& c, Proxy& other) {
        if (ev <= Ev::TriggerExit) {
            Collider& o = *other.collider;
            if (ev == Ev::TriggerEnter)
                c.onTriggerEnter(o);
            else if (ev == Ev::TriggerStay)
                c.onTriggerStay(o);
            else
                c.onTriggerExit(o);
            return;
        }
        Collision col;
        col.collider = other.collider;
        col.object = other.object;
        col.rigidbody = other.owner;
        col.point = ct.point;
        col.normal = selfLow ? ct.normalToLow : -ct.normalToLow;
        col.relativeVelocity = selfLow ? ct.relVelLow : -ct.relVelLow;
        if (ev == Ev::CollisionEnter)
            c.onCollisionEnter(col);
        else if (ev == Ev::CollisionStay)
            c.onCollisionStay(col);
        else
            c.onCollisionExit(col);
    });
}

void BulletPhysics::Impl::deliverEvents() {
    collectEvents(trigNow, colsNow);
    // Taken out while telling: a handler's own physics calls must not find it half used.
    std::vector<EventItem> items = std::move(eventItems);
    items.clear();
    // Both lists and both states are sorted by key: one walk over each pair finds which pairs
    // touched before (stays) and which of the old ones touch no more (exits).
    auto walk = [](std::vector<Touch>& now, const auto& before, auto keyOf, auto onGone) {
        size_t j = 0;
        for (auto& t : now) {
            while (j < before.size() && keyOf(before[j]) < t.k) onGone(before[j++]);
            t.before = j < before.size() && keyOf(before[j]) == t.k;
            if (t.before) ++j;
        }
        while (j < before.size()) onGone(before[j++]);
    };
    exitScratch.clear();
    walk(
        trigNow, triggerPairs, [](const PairKey& k) { return k; },
        [&](const PairKey& k) {
            exitScratch.push_back({Ev::TriggerExit, k, nullptr, nullptr, {}});
        });
    for (auto& t : trigNow)
        if (!t.before) items.push_back({Ev::TriggerEnter, t.k, t.a, t.b, {}});
    for (auto& t : trigNow)
        if (t.before) items.push_back({Ev::TriggerStay, t.k, t.a, t.b, {}});
    items.insert(items.end(), exitScratch.begin(), exitScratch.end());
    exitScratch.clear();
    walk(
        colsNow, contactPairs, [](const auto& e) { return e.first; },
        [&](const auto& e) {
            exitScratch.push_back({Ev::CollisionExit, e.first, nullptr, nullptr, e.second});
        });
    for (auto& t : colsNow)
        if (!t.before) items.push_back({Ev::CollisionEnter, t.k, t.a, t.b, t.c});
    for (auto& t : colsNow)
        if (t.before) items.push_back({Ev::CollisionStay, t.k, t.a, t.b, t.c});
    items.insert(items.end(), exitScratch.begin(), exitScratch.end());
    // The new state first: a handler that disables a collider drops its pairs from it.
    triggerPairs.clear();
    for (auto& t : trigNow) triggerPairs.push_back(t.k);
    contactPairs.clear();
    for (auto& t : colsNow) contactPairs.emplace_back(t.k, t.c);
    const uint64_t found = proxiesRemoved;
    // The proxies of a pair, found again only when a handler has taken colliders out of the world.
    auto proxyNow = [&](Proxy* known, uint64_t id) { return known && proxiesRemoved == found ? known : find(id); };
    for (auto& it : items) {
        Proxy* a = proxyNow(it.a, it.k.first);
        Proxy* b = proxyNow(it.b, it.k.second);
        if (!a || !b) continue;
        // Each side hears it; of a trigger pair, the trigger's side first. The contact is written
        // for the lower id's side and turned round for the other. The first side's handlers may
        // take either collider out of the world.
        bool aFirst = it.ev > Ev::TriggerExit || a->trigger || !b->trigger;
        Proxy* first = aFirst ? a : b;
        Proxy* second = aFirst ? b : a;
        const uint64_t firstId = first->id, secondId = second->id;
        const uint64_t before = proxiesRemoved;
        deliver(it.ev, first, second, it.c, aFirst);
        if (proxiesRemoved != before) first = find(firstId), second = find(secondId);
        deliver(it.ev, second, first, it.c, !aFirst);
    }
    eventItems = std::move(items);
}

}  // namespace engine
