#include <algorithm>

#include "engine/core/transform.h"
#include "engine/physics/bullet_internal.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"

namespace engine {

using namespace bullet;

void BulletPhysics::Impl::collectEvents(std::set<PairKey>& trig, std::map<PairKey, Contact>& cols) {
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int np = m->getNumContacts();
        if (np == 0) continue;
        Proxy* a = proxyOf(m->getBody0());
        Proxy* b = proxyOf(m->getBody1());
        if (!a || !b || !pairAllowed(*a, *b)) continue;
        if (a->trigger || b->trigger) {
            for (int k = 0; k < np; ++k)
                if (m->getContactPoint(k).getDistance() < 0) {
                    trig.insert(pairKey(*a, *b));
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
        Vec3 nOnB = gv(cp.m_normalWorldOnB);  // from b towards a
        bool aLow = a->id < b->id;
        c.normalToLow = aLow ? nOnB : -nOnB;
        Proxy* low = aLow ? a : b;
        Proxy* high = aLow ? b : a;
        c.relVelLow = high->preVelocity - low->preVelocity;
        cols.emplace(pairKey(*a, *b), c);
    }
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

void BulletPhysics::Impl::deliver(Ev ev, uint64_t selfId, uint64_t otherId, const Contact& ct, bool selfLow) {
    static constexpr uint8_t kBits[] = {kTriggerEnterEvent,   kTriggerStayEvent,   kTriggerExitEvent,
                                        kCollisionEnterEvent, kCollisionStayEvent, kCollisionExitEvent};
    tellComponents(selfId, otherId, kBits[static_cast<int>(ev)], [&](Component& c, Proxy& other) {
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
    std::set<PairKey> trig;
    std::map<PairKey, Contact> cols;
    collectEvents(trig, cols);
    struct Item {
        Ev ev;
        PairKey k;
        Contact c;
    };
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
    for (auto& [k, c] : contactPairs)
        if (!cols.count(k)) items.push_back({Ev::CollisionExit, k, c});
    // The new state first: a handler that disables a collider drops its pairs from it.
    triggerPairs = std::move(trig);
    contactPairs = std::move(cols);
    for (auto& it : items) {
        Proxy* a = find(it.k.first);
        Proxy* b = find(it.k.second);
        if (!a || !b) continue;
        // Each side hears it; of a trigger pair, the trigger's side first. The contact is written
        // for the lower id's side and turned round for the other. By id: the first side's
        // handlers may take either collider out of the world.
        bool aFirst = it.ev > Ev::TriggerExit || a->trigger || !b->trigger;
        uint64_t first = aFirst ? it.k.first : it.k.second;
        uint64_t second = aFirst ? it.k.second : it.k.first;
        deliver(it.ev, first, second, it.c, aFirst);
        deliver(it.ev, second, first, it.c, !aFirst);
    }
}

}  // namespace engine
