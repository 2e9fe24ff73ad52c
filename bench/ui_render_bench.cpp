// The costs the UI and render modules add to a frame: a touch hit-tested against a HUD, a frame of
// fade bookkeeping, and a fixed step of particles with collision queries.

#include <benchmark/benchmark.h>

#include "engine/physics/physics_world.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "engine/ui/ui_system.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A HUD of `n` buttons with an image each, spread over the screen, plus `filler` plain objects
// elsewhere in the scene.
testing_support::TestWorld* makeHud(int n, int filler) {
    auto* t = new testing_support::TestWorld();
    auto* canvas = t->world->createObject("Canvas");
    canvas->addComponent<Canvas>();
    for (int i = 0; i < n; ++i) {
        auto* o = t->world->createObject("B" + std::to_string(i), canvas);
        auto* rt = o->addComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = Vec2(0);
        rt->anchoredPosition = {static_cast<float>((i * 97) % 1200), static_cast<float>((i * 53) % 660)};
        rt->sizeDelta = {60, 60};
        o->addComponent<Image>();
        o->addComponent<Button>();
    }
    for (int i = 0; i < filler; ++i) t->world->createObject("F" + std::to_string(i));
    t->step();
    return t;
}

void BM_UiRaycast(benchmark::State& state) {
    std::unique_ptr<testing_support::TestWorld> t(makeHud(static_cast<int>(state.range(0)), 1000));
    auto* ui = t->world->system<UiSystem>();
    float x = 0;
    for (auto _ : state) {
        x = x > 1270 ? 0 : x + 7.3f;
        benchmark::DoNotOptimize(ui->raycast({x, 360}));
    }
}
BENCHMARK(BM_UiRaycast)->Arg(50)->Arg(200);

// One frame of a world whose HUD has no touches: the event system and the fades only.
void BM_UiIdleFrame(benchmark::State& state) {
    std::unique_ptr<testing_support::TestWorld> t(makeHud(200, 1000));
    for (auto _ : state) t->world->step(1.0f / 60);
}
BENCHMARK(BM_UiIdleFrame);

class WallPhysics : public PhysicsWorld {
public:
    GameObject* wall = nullptr;
    bool linecast(Vec3 from, Vec3 to, RaycastHit& hit, uint32_t, bool) override {
        if (from.z < 20 && to.z >= 20) {
            hit.object = wall;
            hit.point = to;
            return true;
        }
        return false;
    }
    bool raycast(Vec3, Vec3, RaycastHit&, float, uint32_t, bool) override { return false; }
    std::vector<RaycastHit> raycastAll(Vec3, Vec3, float, uint32_t, bool) override { return {}; }
    std::vector<Collider*> overlapSphere(Vec3, float, uint32_t, bool) override { return {}; }
    void ignoreCollision(Collider*, Collider*, bool) override {}
    bool layersCollide(int, int) const override { return true; }
    Vec3 gravity() const override { return {0, -9.81f, 0}; }
    void setGravity(Vec3) override {}
};

struct Sink : Component {
    int hits = 0;
    void onParticleCollision(GameObject&) override { ++hits; }
};

void BM_ParticleStep(benchmark::State& state) {
    testing_support::TestWorld t;
    WallPhysics phys;
    phys.wall = t.world->createObject("Wall");
    auto* rs = t.world->system<RenderSystem>();
    rs->setPhysics(&phys);
    auto* o = t.world->createObject("Spray");
    auto* ps = o->addComponent<ParticleSystem>();
    o->addComponent<Sink>();
    ps->collision = true;
    ps->rate = 0;
    ps->speed = 5;
    ps->lifetime = 1000;
    ps->maxParticles = static_cast<int>(state.range(0));
    ps->emit(ps->maxParticles);
    for (auto _ : state) {
        rs->fixedStep(0.02f);
        if (ps->particleCount() < ps->maxParticles / 2) {
            state.PauseTiming();
            ps->clear();
            ps->emit(ps->maxParticles);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ParticleStep)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
