// One fixed step of a house-sized world: 800 static boxes (floors, walls, furniture), 30 dynamic
// bodies, 40 trigger zones, one character controller walking and 20 rays per step.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/bullet_physics.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/test_world.h"

namespace {

using namespace engine;

// Walks the controller in a circle and casts the step's rays, as the player, enemies and doors do.
struct Driver : Component {
    int stepIndex = 0;
    bool shake = false;  // keep the bodies awake
    std::vector<RigidBody*> bodies;
    void fixedUpdate(float dt) override {
        auto* cc = gameObject().getComponent<CharacterController>();
        float a = static_cast<float>(stepIndex++) * 0.02f;
        cc->move(Vec3(std::cos(a), 0, std::sin(a)) * 4.0f * dt + Vec3(0, -0.02f, 0));
        auto* ph = world().system<PhysicsWorld>();
        Vec3 o = transform().position();
        RaycastHit hit;
        for (int i = 0; i < 20; ++i) {
            float yaw = static_cast<float>(i) * 0.314f + a;
            ph->raycast(o, Vec3(std::sin(yaw), (i % 4 == 0) ? -1.0f : 0.0f, std::cos(yaw)), hit, 20);
        }
        if (shake)
            for (size_t i = 0; i < bodies.size(); ++i)
                if ((stepIndex + static_cast<int>(i)) % 10 == 0)
                    bodies[i]->addForce({0, 6, 0}, ForceMode::VelocityChange);
    }
};

GameObject* box(World& w, Vec3 pos, Vec3 size, bool trigger = false) {
    GameObject* o = w.createObject("Box");
    o->transform().setPosition(pos);
    auto* b = o->addComponent<BoxCollider>();
    b->size = size;
    b->isTrigger = trigger;
    return o;
}

void buildHouse(World& w, Driver*& driver) {
    int statics = 0;
    // Two floors of 10 x 10 rooms, 4 m each: a floor tile and two wall pieces per room.
    for (int level = 0; level < 2; ++level)
        for (int x = 0; x < 10; ++x)
            for (int z = 0; z < 10; ++z) {
                float y = static_cast<float>(level) * 3.0f;
                Vec3 c(static_cast<float>(x) * 4.0f, y, static_cast<float>(z) * 4.0f);
                box(w, c + Vec3(0, -0.1f, 0), {4, 0.2f, 4});
                box(w, c + Vec3(2, 1.5f, 0), {0.2f, 3, 2.5f});
                box(w, c + Vec3(0, 1.5f, 2), {2.5f, 3, 0.2f});
                box(w, c + Vec3(-1, 0.4f, -1), {0.8f, 0.8f, 0.8f});  // furniture
                statics += 4;
            }
    while (statics < 800) {
        box(w, {static_cast<float>(statics % 40), 5.5f, static_cast<float>(statics % 37)}, {0.5f, 0.5f, 0.5f});
        ++statics;
    }
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 30; ++i) {
        GameObject* o = box(w, {2.0f + static_cast<float>(i % 6) * 4.0f, 1.0f, 2.0f + static_cast<float>(i / 6) * 4.0f},
                            {0.4f, 0.4f, 0.4f});
        bodies.push_back(o->addComponent<RigidBody>());
    }
    for (int i = 0; i < 40; ++i)
        box(w, {static_cast<float>(i % 10) * 4.0f, 1.0f, static_cast<float>(i / 10) * 4.0f + 1.0f}, {2, 2, 2}, true);
    GameObject* p = w.createObject("Player");
    p->transform().setPosition({1, 1.1f, 1});
    p->addComponent<CharacterController>();
    driver = p->addComponent<Driver>();
    driver->bodies = bodies;
}

// `wholeFrame`: a world frame of exactly one fixed step (every phase of the frame walks the
// scene's ~1800 components); otherwise only the physics part of the step: the controller's move
// and rays (its fixedUpdate), then the simulation and the events.
void run(benchmark::State& state, bool shake, bool wholeFrame) {
    testing_support::TestWorld t;
    World& w = *t.world;
    Driver* driver = nullptr;
    buildHouse(w, driver);
    driver->shake = shake;
    for (int i = 0; i < 100; ++i) w.step(0.02f);  // settle
    auto* physics = w.system<BulletPhysics>();
    if (wholeFrame) {
        for (auto _ : state) w.step(0.02f);
    } else {
        for (auto _ : state) {
            driver->fixedUpdate(0.02f);
            physics->fixedStep(0.02f);
        }
    }
    state.counters["objects"] = static_cast<double>(physics->objectCount());
}

// One nearest-hit ray from the player's place, each in the next of the driver's directions;
// `exact` false sends every shape through Bullet's general convex ray test instead.
void rays(benchmark::State& state, bool exact) {
    testing_support::TestWorld t;
    World& w = *t.world;
    Driver* driver = nullptr;
    buildHouse(w, driver);
    for (int i = 0; i < 100; ++i) w.step(0.02f);
    auto* physics = w.system<BulletPhysics>();
    physics->setExactRays(exact);
    Vec3 o = driver->transform().position();
    RaycastHit hit;
    int i = 0, hits = 0;
    for (auto _ : state) {
        float yaw = static_cast<float>(i % 20) * 0.314f + static_cast<float>(i / 20) * 0.02f;
        hits += physics->raycast(o, Vec3(std::sin(yaw), (i % 4 == 0) ? -1.0f : 0.0f, std::cos(yaw)), hit, 20) ? 1 : 0;
        ++i;
    }
    state.counters["hit"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}

void BM_PhysicsStep(benchmark::State& state) { run(state, false, false); }
void BM_NearestRay(benchmark::State& state) { rays(state, true); }
void BM_NearestRayGeneralTest(benchmark::State& state) { rays(state, false); }
void BM_PhysicsStepBodiesAwake(benchmark::State& state) { run(state, true, false); }
void BM_WholeFrame(benchmark::State& state) { run(state, false, true); }

}  // namespace

BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearestRay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NearestRayGeneralTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepBodiesAwake)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
