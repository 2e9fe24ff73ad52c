#pragma once
// Small scenes for the physics tests: boxes, a player with a character controller driven like a
// game's player (gravity while airborne), and a component that records physics events.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_physics.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "support/test_world.h"

namespace physics_test {

using namespace engine;

// Writes one line per event: "<kind> <other object's name>".
struct Recorder : Component {
    std::vector<std::string> events;
    std::vector<Collision> collisions;
    std::vector<ControllerHit> hits;
    int count(const std::string& prefix) const {
        int n = 0;
        for (auto& e : events) n += e.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    void onTriggerEnter(Collider& o) override { events.push_back("trigger enter " + o.gameObject().name()); }
    void onTriggerStay(Collider& o) override { events.push_back("trigger stay " + o.gameObject().name()); }
    void onTriggerExit(Collider& o) override { events.push_back("trigger exit " + o.gameObject().name()); }
    void onCollisionEnter(const Collision& c) override {
        events.push_back("collision enter " + c.object->name());
        collisions.push_back(c);
    }
    void onCollisionStay(const Collision& c) override { events.push_back("collision stay " + c.object->name()); }
    void onCollisionExit(const Collision& c) override { events.push_back("collision exit " + c.object->name()); }
    void onControllerColliderHit(const ControllerHit& h) override { hits.push_back(h); }
};

// Moves the controller along `direction` at `speed`, with gravity while airborne.
struct Walker : Component {
    Vec3 direction{0};
    float speed = 4;
    float vy = 0;
    void fixedUpdate(float dt) override {
        auto* cc = gameObject().getComponent<CharacterController>();
        if (cc->isGrounded())
            vy = -1;
        else
            vy -= 9.81f * dt;
        cc->move(direction * speed * dt + Vec3(0, vy * dt, 0));
    }
};

inline GameObject* box(World& w, const std::string& name, Vec3 pos, Vec3 size, Vec3 euler = Vec3(0),
                       bool trigger = false) {
    GameObject* o = w.createObject(name);
    o->transform().setPosition(pos);
    o->transform().setEulerAngles(euler);
    auto* b = o->addComponent<BoxCollider>();
    b->size = size;
    b->isTrigger = trigger;
    return o;
}

// A 20 x 20 floor whose top is at y = 0.
inline GameObject* floor(World& w, const std::string& name = "Floor") {
    return box(w, name, {0, -0.5f, 0}, {20, 1, 20});
}

// A controller 2 m tall, radius 0.5, standing with its feet just above y = feetY.
inline GameObject* player(World& w, Vec3 feet = Vec3(0), const std::string& name = "Player") {
    GameObject* o = w.createObject(name);
    o->setTag("Player");
    o->transform().setPosition(feet + Vec3(0, 1.0f + 0.08f, 0));
    o->addComponent<CharacterController>();
    return o;
}

inline BulletPhysics& physics(World& w) { return *w.system<BulletPhysics>(); }

// Steps frames of exactly one fixed step each.
inline void steps(testing_support::TestWorld& t, int n) { t.step(n, 0.02f); }
inline void seconds(testing_support::TestWorld& t, float s) { steps(t, static_cast<int>(s / 0.02f + 0.5f)); }

}  // namespace physics_test
