/*
 * Stores each pose local to its parent and works out world values on demand by walking the parent
 * chain, so nothing derived is cached or can go stale. World setters convert their argument to
 * local space and pass it to the local setters. Those end in touch(), which stamps a version and
 * reports the write to the World.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

void Transform::touch() {
    World& w = world();
    version_ = w.nextTransformVersion();
    w.transformWritten(*this);
}

// Takes the largest stamp on the way up to the root: with 5 here and 9 on the parent it returns 9,
// so moving an ancestor needs no visit to its descendants.
uint64_t Transform::version() const {
    uint64_t v = version_;
    for (Transform* p = parent(); p; p = p->parent())
        if (p->version_ > v) v = p->version_;
    return v;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    touch();
}
void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Mat4 Transform::localToWorld() const {
    // Scale acts first, then rotation, then translation: unrotated at x = 5 with scale 2, local x
    // = 1 maps to 7.
    Mat4 m =
        glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) * glm::scale(Mat4(1), localScale_);
    if (Transform* p = parent()) return p->localToWorld() * m;
    return m;
}
Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const {
    if (Transform* p = parent()) return p->transformPoint(localPosition_);
    return localPosition_;
}
Quat Transform::rotation() const {
    if (Transform* p = parent()) return p->rotation() * localRotation_;
    return localRotation_;
}
// Multiplies axis by axis and ignores rotations between levels, so it is approximate under a
// rotated, unevenly scaled chain.
Vec3 Transform::lossyScale() const {
    if (Transform* p = parent()) return p->lossyScale() * localScale_;
    return localScale_;
}
void Transform::setPosition(Vec3 p) {
    if (Transform* par = parent())
        setLocalPosition(par->inverseTransformPoint(p));
    else
        setLocalPosition(p);
}
void Transform::setRotation(Quat q) {
    if (Transform* par = parent())
        setLocalRotation(glm::inverse(par->rotation()) * q);
    else
        setLocalRotation(q);
}

Vec3 Transform::transformPoint(Vec3 p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
Vec3 Transform::inverseTransformPoint(Vec3 p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }

void Transform::translate(Vec3 d, Space space) {
    if (space == Space::Self) d = rotation() * d;
    setPosition(position() + d);
}

void Transform::rotate(Vec3 e, Space space) {
    Quat q = quatFromEuler(e);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotate(Vec3 axis, float deg, Space space) {
    Quat q = angleAxis(deg, axis);
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float deg) {
    Quat q = angleAxis(deg, axis);
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
    Vec3 d = target - position();
    if (sqrMagnitude(d) < 1e-12f) return;
    setRotation(lookRotation(d, worldUp));
}

void Transform::setParent(Transform* p, bool worldPositionStays) {
    // Read before the move, since the getters go through the new parent afterwards.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    world().reparent(&gameObject(), p ? &p->gameObject() : nullptr);
    if (worldPositionStays) {
        setPosition(pos);
        setRotation(rot);
        // World scale 6 under a parent scale of 3 becomes local 2; a zero axis is not divided by.
        Vec3 ps = p ? p->lossyScale() : Vec3(1);
        setLocalScale(Vec3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                           ps.z != 0 ? scale.z / ps.z : scale.z));
    }
    // Needed even when the local values stay, as a new parent changes the world pose.
    touch();
}

// Follows the first child of each name without backtracking; an empty path gives this transform.
Transform* Transform::find(std::string_view path) const {
    const GameObject* cur = &gameObject();
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto* c : cur->children())
            if (c->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return &cur->transform();
}

int Transform::childCount() const { return static_cast<int>(gameObject().children().size()); }
Transform* Transform::child(int i) const {
    auto& ch = gameObject().children();
    if (i < 0 || i >= static_cast<int>(ch.size())) return nullptr;
    return &ch[i]->transform();
}

}  // namespace engine
