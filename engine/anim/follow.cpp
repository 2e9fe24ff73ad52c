#include "engine/anim/follow.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/registry.h"

namespace engine {

void Follow::start() {
    GameObject* t = target.get();
    if (!t) return;
    Quat inv = glm::inverse(t->transform().rotation());
    offset_ = inv * (transform().position() - t->transform().position());
    turn_ = inv * transform().rotation();
}

void Follow::lateUpdate(float) {
    GameObject* t = target.get();
    if (!t) return;
    Quat r = t->transform().rotation();
    Vec3 p = t->transform().position() + r * offset_;
    // Only a real move is written, so that a car at rest leaves its riders' colliders asleep.
    if (glm::all(glm::equal(p, transform().position())) && r * turn_ == transform().rotation()) return;
    transform().setPosition(p);
    transform().setRotation(r * turn_);
}

void Follow::describe(ClassInfo<Follow>& c) { FIELD(c, target); }

}  // namespace engine
