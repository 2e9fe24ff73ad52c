/*
 * Keeps an agent's feet on a mesh polygon and moves its object along a planned list of corners.
 * Every step first reconciles three things that can change behind its back: the object's
 * transform, the mesh version and the destination. Only then does it plan if `needPlan_` asks for
 * it, pick a speed, slide along the surface and write the transform. Each write or look records
 * the transform's position and version, which is how a later step tells its own moves from someone
 * else's.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/nav/nav_internal.h"

namespace engine {

namespace {
// Closer than this to the stop point counts as there.
constexpr float kArrived = 1e-3f;
// A goal that moved less than this keeps the current path.
constexpr float kSameGoal2 = 1e-8f;

// Half extents of the search box: 2 m to each side, and the agent's height both up and down.
Vec3 placeExtents(const NavSettings& s) { return Vec3(2, s.agentHeight, 2); }
}  // namespace

Navigation* NavMeshAgent::nav() const { return world().system<Navigation>(); }

void NavMeshAgent::onEnable() {
    velocity_ = Vec3(0);
    placed_ = false;  // wherever the object is now, it starts from there
    needPlan_ = hasDestination_;
    if (auto* n = nav()) n->addAgent(this);
}

// The destination is kept, so enabling the agent again plans a new path to it.
void NavMeshAgent::onDisable() {
    velocity_ = Vec3(0);
    placed_ = false;
    clearPath();
}

void NavMeshAgent::clearPath() {
    hasPath_ = false;
    partial_ = false;
    corners_.clear();
    next_ = 0;
}

// Other components can change the fields between steps, so they are tested again here: if `speed`
// fell from 3.5 to 2 since the last step, the stored velocity is scaled down to 2.
Vec3 NavMeshAgent::velocity() const {
    if (isStopped || !(speed > 0) || !placed_ || !isActiveAndEnabled()) return Vec3(0);
    float v = glm::length(velocity_);
    if (v > speed) return velocity_ * (speed / v);
    return velocity_;
}

// Straight to the next corner, then corner to corner: 1 m to the next one and further legs of 2
// and 3 m give 6.
float NavMeshAgent::remainingDistance() const {
    if (!hasPath_ || next_ >= corners_.size()) return 0;
    float d = distance(pos_, corners_[next_]);
    for (size_t i = next_ + 1; i < corners_.size(); ++i) d += distance(corners_[i - 1], corners_[i]);
    return d;
}

// Searches from the feet, `baseOffset` below the pivot. The transform is recorded after the
// optional move, so that ensurePlaced does not take this write for a foreign one. On failure only
// `placed_` changes.
bool NavMeshAgent::place(Navigation& n, Vec3 objectPosition, bool moveObject) {
    Navigation::Impl& m = n.impl();
    dtPolyRef ref = 0;
    Vec3 feet;
    placed_ = m.nearest(objectPosition - kUp * baseOffset, placeExtents(n.settings()), m.filter, ref, feet);
    if (!placed_) return false;
    poly_ = ref;
    pos_ = feet;
    placedVersion_ = n.meshVersion();
    if (moveObject) {
        transform().setPosition(pos_ + kUp * baseOffset);
    }
    lastObjectPos_ = transform().position();
    lastTransformVersion_ = transform().version();
    return true;
}

bool NavMeshAgent::ensurePlaced(Navigation& n) {
    if (!n.isBuilt()) {
        placed_ = false;
        return false;
    }
    Transform& t = transform();
    if (placed_ && t.version() != lastTransformVersion_) {
        // Someone else moved the object: the agent goes with it rather than pulling it back.
        Vec3 p = t.position();
        // The version can change without a real move; within 1e-5 m the agent just notes the new
        // version and keeps its path.
        if (sqrMagnitude(p - lastObjectPos_) > 1e-10f) {
            placed_ = false;
        } else {
            lastTransformVersion_ = t.version();
        }
    }
    // A polygon reference belongs to one mesh version. The search starts from the feet, and the
    // path is planned again because its corners came from the old mesh.
    if (placed_ && placedVersion_ != n.meshVersion()) {
        // The mesh changed under it (a carve or a rebuild): find its polygon again.
        Navigation::Impl& m = n.impl();
        dtPolyRef ref = 0;
        Vec3 feet;
        if (m.nearest(pos_, placeExtents(n.settings()), m.filter, ref, feet)) {
            poly_ = ref;
            pos_ = feet;
            placedVersion_ = n.meshVersion();
        } else {
            placed_ = false;
        }
        needPlan_ = hasDestination_;
    }
    if (!placed_) {
        clearPath();
        if (!place(n, t.position(), false)) return false;
        needPlan_ = hasDestination_;
    }
    return true;
}

// `needPlan_` is cleared first, so a goal that gives no path is not tried again every step, only
// after a new placement, a mesh change or another setDestination.
void NavMeshAgent::plan(Navigation& n) {
    needPlan_ = false;
    clearPath();
    if (!placed_) return;
    Navigation::Impl& m = n.impl();
    NavPathStatus st = m.path(poly_, pos_, destination_, m.filter, corners_, n.settings());
    plannedGoal_ = destination_;
    if (st == NavPathStatus::Invalid) {
        corners_.clear();
        return;
    }
    hasPath_ = true;
    partial_ = st == NavPathStatus::Partial;
    // The first corner is the start itself, so walking begins at the second. With a single corner
    // `next_` equals the size and nothing remains to walk. If the start lies over 1 mm from the
    // feet, the agent goes there first.
    next_ = std::min<size_t>(1, corners_.size());
    if (next_ < corners_.size() && sqrMagnitude(corners_[0] - pos_) > 1e-6f) next_ = 0;
}

// The goal is stored before the agent is checked, so a call on a disabled agent returns false but
// takes effect in onEnable.
bool NavMeshAgent::setDestination(Vec3 target) {
    if (!std::isfinite(target.x) || !std::isfinite(target.y) || !std::isfinite(target.z)) return false;
    destination_ = target;
    hasDestination_ = true;
    Navigation* n = nav();
    if (!n || !isActiveAndEnabled()) return false;
    // Obstacles come first, then placement, then the plan: ensurePlaced compares mesh versions,
    // and it sets `needPlan_` when the mesh changed, which rules out the shortcut below.
    n->syncObstacles();
    if (!ensurePlaced(*n)) return false;
    if (hasPath_ && !needPlan_ && sqrMagnitude(target - plannedGoal_) <= kSameGoal2) return true;
    plan(*n);
    return hasPath_;
}

// Only marks the path for planning; the next step does it. If no mesh is near, the old path is
// already gone and the agent counts as off the mesh.
bool NavMeshAgent::warp(Vec3 position) {
    Navigation* n = nav();
    if (!n || !n->isBuilt()) return false;
    clearPath();
    velocity_ = Vec3(0);
    if (!place(*n, position, true)) return false;
    needPlan_ = hasDestination_;
    return true;
}

void NavMeshAgent::writeTransform(Vec3 feet, bool turn, Vec3 dir, float dt) {
    Transform& t = transform();
    t.setPosition(feet + kUp * baseOffset);
    if (turn && angularSpeed > 0) {
        Quat cur = t.rotation();
        Quat goal = lookRotation(dir);
        // q and -q are the same rotation, hence the abs; the min keeps acos from returning NaN on
        // rounding. At 120 degrees per second and a step of 0.02 s the turn is at most 2.4
        // degrees.
        float dot = std::min(1.0f, std::abs(glm::dot(cur, goal)));
        float angle = 2 * std::acos(dot) * kRad2Deg;
        float maxStep = angularSpeed * dt;
        Quat next = angle <= maxStep || angle <= 1e-4f ? goal : glm::slerp(cur, goal, maxStep / angle);
        t.setRotation(next);
    }
    lastObjectPos_ = t.position();
    lastTransformVersion_ = t.version();
}

void NavMeshAgent::step(Navigation& n, float dt) {
    if (!ensurePlaced(n)) {
        velocity_ = Vec3(0);
        return;
    }
    if (needPlan_ && hasDestination_) plan(n);
    if (!hasPath_ || isStopped || !(speed > 0) || !(dt > 0)) {
        velocity_ = Vec3(0);
        return;
    }
    float toStop = remainingDistance() - std::max(0.0f, stoppingDistance);
    if (toStop <= kArrived) {
        velocity_ = Vec3(0);
        return;
    }
    // Accelerate towards the speed, and brake so as to come to rest at the stop point.
    float v = glm::length(velocity_);
    float want = speed;
    if (acceleration > 0) {
        // The highest speed from which it can still stop in `toStop`, from v² = 2as: at 8 m/s² and
        // 0.25 m left that is 2 m/s. From 3.5 m/s braking starts about 0.77 m out.
        want = std::min(want, std::sqrt(2 * acceleration * toStop));
        v = moveTowards(v, want, acceleration * dt);
    } else {
        v = want;
    }
    v = std::min(v, speed);
    float left = std::min(v * dt, toStop);

    Navigation::Impl& m = n.impl();
    const Vec3 start = pos_;
    Vec3 cur = pos_;
    // One step can pass several corners: with 0.07 m to go and a corner 0.05 m away, the remaining
    // 0.02 m go towards the next. `len` is not zero in the division, since it then exceeds `left`.
    while (left > 1e-7f && next_ < corners_.size()) {
        Vec3 corner = corners_[next_];
        Vec3 d = corner - cur;
        float len = glm::length(d);
        bool reach = len <= left;
        Vec3 target = reach ? corner : cur + d * (left / len);
        dtPolyRef visited[16];
        int nv = 0;
        float res[3];
        // Stays on the mesh where the straight line would leave it. The result's height is not
        // fitted to the surface, so it is read from the last polygon visited, with the target's
        // height as the fallback.
        if (dtStatusSucceed(m.query->moveAlongSurface(poly_, &cur.x, &target.x, &m.filter, res, visited, &nv, 16))) {
            if (nv > 0) poly_ = visited[nv - 1];
            float h;
            Vec3 moved(res[0], target.y, res[2]);
            if (dtStatusSucceed(m.query->getPolyHeight(poly_, res, &h))) moved.y = h;
            cur = moved;
        } else {
            cur = target;
        }
        left -= reach ? len : left;
        if (reach) ++next_;
    }
    pos_ = cur;
    Vec3 moved = pos_ - start;
    // Taken from the distance really covered, so sliding along an edge shows as a lower speed.
    velocity_ = moved / dt;
    float vl = glm::length(velocity_);
    if (vl > speed) velocity_ *= speed / vl;
    Vec3 flat(moved.x, 0, moved.z);
    // Too small a horizontal move gives no usable direction to turn to.
    bool turn = sqrMagnitude(flat) > 1e-12f;
    writeTransform(pos_, turn, flat, dt);
    // Reports standing in the very step of arrival, not one step later.
    if (remainingDistance() - std::max(0.0f, stoppingDistance) <= kArrived) velocity_ = Vec3(0);
}

}  // namespace engine
