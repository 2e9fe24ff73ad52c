// One fixed step of the house with Hexla hunting the player: her pass, her eye, her agent and
// whatever physics the build has. Goal: under 60 us a step. The same step with her brain off,
// in the same run, gives the ratio of what she adds.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "bench/hexla_house.h"

namespace {

using bench_house::fieldOf;

void houseStep(benchmark::State& state, bool hunting) {
    bench_house::House h(state, "hexla", hunting);
    if (!h.ai) return;
    const engine::FieldInfo* seePlayer = fieldOf(*h.ai, "seePlayer");
    const engine::FieldInfo* follow = fieldOf(*h.ai, "hexlaIsFollow");
    if (!seePlayer || !follow) {
        state.SkipWithError("Hexla's record lacks the fields the bench drives");
        return;
    }
    const nlohmann::json inSight = true;
    for (auto _ : state) {
        if (hunting) bench_house::write(*h.ai, seePlayer, inSight);  // she keeps the player in sight: a hunt every step
        h.rt.world->step(0.02f);
    }
    state.counters["hunting"] = follow->write(h.ai).get<bool>() ? 1 : 0;
}

void BM_HouseStepHexlaHunting(benchmark::State& state) { houseStep(state, true); }
void BM_HouseStepHexlaOff(benchmark::State& state) { houseStep(state, false); }
BENCHMARK(BM_HouseStepHexlaHunting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HouseStepHexlaOff)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
