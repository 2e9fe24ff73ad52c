// One fixed step of the house with Hexla hunting the player: her pass, her eye, her agent and
// whatever physics the build has. Goal: under 60 us a step. The same step with her brain off,
// in the same run, gives the ratio of what she adds.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/runtime.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/day/DayController.h"
#include "game/hexla/EnemyAIHexla.h"

namespace {

void houseStep(benchmark::State& state, bool hunting) {
    app::Runtime rt;
    std::string error;
    std::string settings =
        (std::filesystem::temp_directory_path() / ("fivedays-hexla-" + std::to_string(::getpid()) + ".json")).string();
    if (!rt.init(FIVEDAYS_ASSETS_DIR, 1, settings, error) || !rt.world->loadSceneNow("Scene")) {
        state.SkipWithError("the house did not load");
        return;
    }
    engine::GameObject* hexla = rt.world->find("HexlaParent");
    auto* ai = hexla ? hexla->getComponent<game::EnemyAIHexla>() : nullptr;
    if (!ai) {
        state.SkipWithError("no Hexla in the house");
        return;
    }
    // The day flow keeps the player in bed for the first 20 s; the step measured is one of the day.
    if (engine::GameObject* gc = rt.world->find("GameController"))
        if (auto* day = gc->getComponent<game::DayController>()) day->setEnabled(false);
    if (engine::GameObject* p = rt.world->findPath("Player")) p->setActive(true);
    ai->setEnabled(hunting);
    ai->attackDistance = 0;  // she chases without ever catching, so every step is a hunting step
    rt.world->step(0.02f);
    for (auto _ : state) {
        if (hunting) ai->seePlayer = true;  // she keeps the player in sight: a hunt every step
        rt.world->step(0.02f);
    }
    state.counters["hunting"] = ai->hexlaIsFollow ? 1 : 0;
    std::filesystem::remove(settings);
}

void BM_HouseStepHexlaHunting(benchmark::State& state) { houseStep(state, true); }
void BM_HouseStepHexlaOff(benchmark::State& state) { houseStep(state, false); }
BENCHMARK(BM_HouseStepHexlaHunting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HouseStepHexlaOff)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
