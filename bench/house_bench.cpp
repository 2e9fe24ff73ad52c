// Loading the house: its objects, and with the modules installed its physics bodies and its
// navigation mesh. Goal: under 200 ms a load.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app/runtime.h"

namespace {

void BM_LoadHouse(benchmark::State& state) {
    app::Runtime rt;
    std::string error;
    std::string settings = (std::filesystem::temp_directory_path() / ("fivedays-bench-" + std::to_string(::getpid()) + ".json")).string();
    if (!rt.init(FIVEDAYS_ASSETS_DIR, 1, settings, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!rt.world->loadSceneNow("Scene")) {
            state.SkipWithError("the house was rejected");
            break;
        }
        benchmark::DoNotOptimize(rt.world->objectCount());
    }
    state.counters["objects"] = static_cast<double>(rt.world->objectCount());
    std::filesystem::remove(settings);
}
BENCHMARK(BM_LoadHouse)->Unit(benchmark::kMillisecond);

// The same scene switch to a small scene, for the ratio: what the house itself costs.
void BM_LoadSmallScene(benchmark::State& state) {
    app::Runtime rt;
    std::string error;
    std::string settings = (std::filesystem::temp_directory_path() / ("fivedays-bench-s-" + std::to_string(::getpid()) + ".json")).string();
    if (!rt.init(FIVEDAYS_ASSETS_DIR, 1, settings, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(rt.world->loadSceneNow("Menu"));
    std::filesystem::remove(settings);
}
BENCHMARK(BM_LoadSmallScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
