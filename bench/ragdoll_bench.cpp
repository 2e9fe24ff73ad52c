// One frame of one fixed step of a small world (a room of 20 boxes, 6 loose props, a player walking
// and casting the step's rays, clear of the others) with a ragdoll falling in it, beside the same
// world without one and with one lying at rest (asleep); run together, the three give the
// ragdoll's cost as ratios. The falling ragdoll is made afresh from its template every 100 steps,
// so that it is always in its first two seconds (the copy's cost is in the figure, shared over
// those steps).

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/physics/ragdoll_fixture.h"

namespace {

using namespace engine;
using namespace physics_test;

struct Walker : Component {
    int stepIndex = 0;
    void fixedUpdate(float dt) override {
        auto* cc = gameObject().getComponent<CharacterController>();
        float a = static_cast<float>(stepIndex++) * 0.02f;
        cc->move(Vec3(std::cos(a), 0, std::sin(a)) * 3.0f * dt + Vec3(0, -0.02f, 0));
        RaycastHit hit;
        for (int i = 0; i < 10; ++i) {
            float yaw = static_cast<float>(i) * 0.628f + a;
            world().system<PhysicsWorld>()->raycast(transform().position(), Vec3(std::sin(yaw), 0, std::cos(yaw)), hit,
                                                    10);
        }
    }
};

enum class Body { None, Falling, Resting };

void step(benchmark::State& state, Body body) {
    testing_support::TestWorld t;
    World& w = *t.world;
    physics(w).setLayersCollide(kRagdollLayer, kRagdollLayer, false);
    if (!t.load(kRagdoll).empty()) {
        state.SkipWithError("the ragdoll template was rejected");
        return;
    }
    floor(w);
    for (int i = 0; i < 20; ++i) {
        float a = static_cast<float>(i) * 0.314f;
        box(w, "Wall" + std::to_string(i), {std::cos(a) * 8, 1.5f, std::sin(a) * 8}, {2.5f, 3, 0.2f},
            {0, -a * kRad2Deg, 0});
    }
    for (int i = 0; i < 6; ++i)
        box(w, "Prop" + std::to_string(i), {-3.0f + static_cast<float>(i), 0.25f, 4}, {0.4f, 0.4f, 0.4f})
            ->addComponent<RigidBody>();
    GameObject* p = player(w, {5, 0, -5});
    p->addComponent<Walker>();
    GameObject* ragdoll = nullptr;
    auto drop = [&] {
        if (ragdoll) w.destroy(ragdoll);
        ragdoll = Ragdoll(w, {0, 0.95f, 0}, 30).root;
        ragdoll->getComponent<RigidBody>()->addForce({0, 0, 2}, ForceMode::VelocityChange);
    };
    if (body != Body::None) drop();
    for (int i = 0; i < (body == Body::Resting ? 400 : 50); ++i) w.step(0.02f);
    int steps = 0;
    for (auto _ : state) {
        if (body == Body::Falling && ++steps % 100 == 0) drop();
        w.step(0.02f);
    }
    state.counters["objects"] = static_cast<double>(physics(w).objectCount());
    int asleep = 0;
    if (ragdoll)
        for (RigidBody* rb : ragdoll->getComponentsInChildren<RigidBody>()) asleep += rb->isSleeping() ? 1 : 0;
    state.counters["asleep"] = asleep;  // parts of the ragdoll asleep at the end
}

void BM_SmallWorldStep(benchmark::State& state) { step(state, Body::None); }
void BM_SmallWorldStepRagdollFalling(benchmark::State& state) { step(state, Body::Falling); }
void BM_SmallWorldStepRagdollResting(benchmark::State& state) { step(state, Body::Resting); }

}  // namespace

BENCHMARK(BM_SmallWorldStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmallWorldStepRagdollFalling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmallWorldStepRagdollResting)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
