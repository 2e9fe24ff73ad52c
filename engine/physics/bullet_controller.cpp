#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_internal.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"

namespace engine {

using namespace bullet;

Vec3 BulletPhysics::Impl::depenetrate(Proxy& p, Vec3 pos) {
    for (int i = 0; i < 4; ++i) {
        p.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(pos)));
        OverlapCb cb;
        cb.impl = this;
        cb.probe = p.body.get();
        cb.self = &p;
        dw->contactTest(p.body.get(), cb);
        if (cb.deepest > -1e-4f) break;
        pos += normalizeSafe(gv(cb.push)) * (-cb.deepest + 1e-4f);
    }
    return pos;
}

BulletPhysics::Impl::Attempt BulletPhysics::Impl::attempt(const Proxy& p, const CharacterController& cc, Vec3 pos,
                                                          Vec3 h, float v, float lift) const {
    Attempt a;
    float skin = std::max(cc.skinWidth, 1e-3f);
    // A side contact higher than the step offset above the capsule's bottom is a wall, whatever
    // its normal: the round bottom would otherwise ride up any edge.
    float stepTop = pos.y - p.key.b - p.key.a + std::max(cc.stepOffset, 0.0f) + skin;
    a.stepTop = stepTop;
    float cosLimit = std::cos(std::clamp(cc.slopeLimit, 0.0f, 90.0f) * kDeg2Rad);
    // Up: the step lift and any upward part of the move.
    float up = lift + std::max(v, 0.0f), liftDone = 0;
    if (up > kMinMove) {
        SweepHit s = sweep(p, pos, kUp, up + skin);
        float go = s.hit ? std::clamp(s.dist - skin, 0.0f, up) : up;
        if (go < kMinMove) go = 0;
        pos.y += go;
        if (s.hit) {
            a.hits.push_back(s);
            a.flags |= CharacterController::Above;
        }
        liftDone = std::min(go, lift);
    }
    // One sweep along `move`: goes as far as it can less the skin and records the hit; false
    // when nothing was hit (the whole move was made). `rest` is what is left of the move.
    auto advance = [&](Vec3 move, SweepHit& s, Vec3& rest) {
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
    for (int i = 0; i < 4; ++i) {
        if (glm::length(move) < kMinMove) break;
        SweepHit s;
        Vec3 rest;
        if (!advance(move, s, rest)) break;
        Vec3 n = s.normal;
        if (n.y >= cosLimit && s.point.y <= stepTop) {
            rest -= n * glm::dot(rest, n);
        } else {
            a.flags |= CharacterController::Sides;
            Vec3 nh(n.x, 0, n.z);
            float l = glm::length(nh);
            if (l > 1e-4f) {
                nh /= l;
                rest -= nh * glm::dot(rest, nh);
            } else {
                rest -= n * glm::dot(rest, n);
            }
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
        if (n.y > 1e-3f) {
            a.ground = true;
            a.groundY = s.point.y;
            a.flags |= CharacterController::Below;
        }
        if (n.y >= cosLimit) {
            a.groundWalkable = true;
            break;
        }
        rest -= n * glm::dot(rest, n);
        rest.y = std::min(rest.y, 0.0f);
        move = rest;
    }
    a.pos = pos;
    return a;
}

// Walkable ground straight under the capsule's centre (the capsule perched on an edge).
bool BulletPhysics::Impl::walkableBelow(const Proxy& p, const CharacterController& cc, Vec3 pos) {
    float skin = std::max(cc.skinWidth, 1e-3f);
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

int BulletPhysics::Impl::move(CharacterController& cc, Vec3 d) {
    auto* p = static_cast<Proxy*>(cc.proxy_);
    if (!p || !cc.isActiveAndEnabled()) return 0;
    sync(false);
    refresh(*p, true, false);  // the capsule may have been resized
    p = static_cast<Proxy*>(cc.proxy_);
    if (!p || !p->body) return 0;
    float dt = world.time().deltaTime;
    if (glm::length(d) < cc.minMoveDistance) {
        cc.velocity_ = Vec3(0);
        return cc.flags_;
    }
    bool wasSynced = world.transformStamp() == syncedStamp;
    Transform& t = cc.transform();
    Vec3 objStart = t.position();
    Vec3 start = gv(poseOf(*p).getOrigin());
    Vec3 pos = depenetrate(*p, start);

    Vec3 h(d.x, 0, d.z);
    float v = d.y;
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
        if (glm::dot(flat.pos - pos, along) > glm::dot(a.pos - pos, along) + kMinMove) a = flat;
    }
    if (!a.ground && v <= 0) {
        // Resting on the ground without pressing into it still counts as grounded.
        SweepHit s = sweep(*p, a.pos, -kUp, 2 * std::max(cc.skinWidth, 1e-3f));
        if (s.hit && s.normal.y > 1e-3f) {
            a.ground = true;
            a.flags |= CharacterController::Below;
        }
    }
    Vec3 delta = a.pos - start;
    if (glm::length(Vec3(delta.x, 0, delta.z)) < kMinMove) delta.x = delta.z = 0;
    if (std::abs(delta.y) < kMinMove) delta.y = 0;
    if (delta != Vec3(0)) t.setPosition(objStart + delta);
    p->version = t.version();
    p->body->setWorldTransform(poseOf(*p));
    dw->updateSingleAabb(p->body.get());
    if (delta != Vec3(0)) wake(*p);
    if (wasSynced) syncedStamp = world.transformStamp();

    cc.velocity_ = dt > 0 ? delta / dt : Vec3(0);
    cc.grounded_ = a.ground;
    cc.flags_ = a.flags;

    // Hits are told after the move, once per collider, so that handlers see the new pose.
    std::vector<std::pair<uint64_t, SweepHit>> hits;
    for (auto& s : a.hits)
        if (s.proxy && std::none_of(hits.begin(), hits.end(), [&](auto& x) { return x.first == s.proxy->id; }))
            hits.emplace_back(s.proxy->id, s);
    float len = glm::length(d);
    uint64_t selfId = p->id;
    for (auto& entry : hits) {
        const SweepHit& s = entry.second;
        tellComponents(find(selfId), find(entry.first), kControllerHitEvent, [&](Component& c, Proxy& other) {
            ControllerHit hit;
            hit.collider = other.collider;
            hit.rigidbody = other.collider->attachedRigidbody();
            hit.object = other.object;
            hit.point = s.point;
            hit.normal = s.normal;
            hit.moveDirection = d / len;
            hit.moveLength = len;
            c.onControllerColliderHit(hit);
        });
    }
    return cc.flags_;
}

int BulletPhysics::moveController(CharacterController& cc, Vec3 d) { return impl_->move(cc, d); }

}  // namespace engine
