// Navigation: building the test house's mesh, one path query across it, one agent update.
#include <benchmark/benchmark.h>

#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/navigation.h"
#include "engine/nav/test_house.h"
#include "support/test_world.h"

using engine::Vec3;
using nav_test::House;

namespace {

struct HouseWorld {
    testing_support::TestWorld t;
    engine::Navigation* nav;
    HouseWorld() {
        nav_test::buildHouse(*t.world);
        nav = t.world->system<engine::Navigation>();
    }
};

void BM_BuildHouseMesh(benchmark::State& state) {
    HouseWorld h;
    for (auto _ : state) benchmark::DoNotOptimize(h.nav->rebuild());
}
BENCHMARK(BM_BuildHouseMesh)->Unit(benchmark::kMillisecond);

// Ground-floor room A to the room upstairs: through a doorway, up the stair, through another.
void BM_PathAcrossHouse(benchmark::State& state) {
    HouseWorld h;
    h.nav->rebuild();
    engine::NavPath p;
    for (auto _ : state) {
        h.nav->calculatePath(House::roomA, House::roomD, p);
        benchmark::DoNotOptimize(p.corners.data());
    }
    state.counters["corners"] = static_cast<double>(p.corners.size());
}
BENCHMARK(BM_PathAcrossHouse)->Unit(benchmark::kMicrosecond);

// One movement step of one walking agent (warped back to the start when it arrives).
void BM_AgentUpdate(benchmark::State& state) {
    HouseWorld h;
    h.nav->rebuild();
    auto* o = h.t.world->createObject("Agent");
    o->transform().setPosition(House::roomA);
    auto* a = o->addComponent<engine::NavMeshAgent>();
    a->setDestination(House::roomD);
    for (auto _ : state) {
        a->step(*h.nav, 0.02f);
        if (a->velocity() == Vec3(0) && a->remainingDistance() < 0.01f) {
            state.PauseTiming();
            a->warp(House::roomA);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AgentUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
