// Loading the house: its objects, and with the modules installed its physics bodies and its
// navigation mesh, from the mesh baked beside the scene (`fivedays bake --scene Scene`; without
// one the load rebuilds it). The same load with the mesh rebuilt, for the ratio. Wall-clock
// times: the rebuild runs on several threads.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/runtime.h"
#include "engine/nav/navigation.h"

namespace {

void loadHouse(benchmark::State& state, bool baked) {
    app::Runtime rt;
    std::string error;
    std::string settings =
        (std::filesystem::temp_directory_path() / ("fivedays-bench-" + std::to_string(::getpid()) + ".json")).string();
    if (!rt.init(FIVEDAYS_ASSETS_DIR, 1, settings, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto* nav = rt.world->system<engine::Navigation>();
    if (!baked) nav->setBakedMeshFolder({});
    for (auto _ : state) {
        if (!rt.world->loadSceneNow("Scene")) {
            state.SkipWithError("the house was rejected");
            break;
        }
        benchmark::DoNotOptimize(rt.world->objectCount());
    }
    state.counters["objects"] = static_cast<double>(rt.world->objectCount());
    state.counters["baked"] = nav->fromBakedMesh() ? 1 : 0;
    std::filesystem::remove(settings);
}
void BM_LoadHouse(benchmark::State& state) { loadHouse(state, true); }
void BM_LoadHouseRebuildingTheMesh(benchmark::State& state) { loadHouse(state, false); }
BENCHMARK(BM_LoadHouse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadHouseRebuildingTheMesh)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same scene switch to a small scene, for the ratio: what the house itself costs.
void BM_LoadSmallScene(benchmark::State& state) {
    app::Runtime rt;
    std::string error;
    std::string settings =
        (std::filesystem::temp_directory_path() / ("fivedays-bench-s-" + std::to_string(::getpid()) + ".json"))
            .string();
    if (!rt.init(FIVEDAYS_ASSETS_DIR, 1, settings, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(rt.world->loadSceneNow("Menu"));
    std::filesystem::remove(settings);
}
BENCHMARK(BM_LoadSmallScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
