// One fixed step of the house with Hexla hunting the player: her pass, her eye, her agent and
// whatever physics the build has. Goal: under 60 us a step. The same step with her brain off,
// in the same run, gives the ratio of what she adds.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/runtime.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/field_type.h"
#include "engine/scene/registry.h"
#include "game/day/DayController.h"
#include "game/hexla/EnemyAIHexla.h"

namespace {

// Her chase record keeps its state private; the bench reads and writes it by field name, as the
// loader does, looking each field up once outside the measured loop.
const engine::FieldInfo* fieldOf(const engine::Component& c, std::string_view name) {
    const auto* info = static_cast<const engine::ClassInfoBase*>(c.classInfo());
    return info ? info->field(name) : nullptr;
}

void write(engine::Component& c, const engine::FieldInfo* f, const nlohmann::json& value) {
    if (!f) return;
    engine::LoadContext ctx;
    ctx.world = &c.world();
    f->read(&c, value, ctx);
}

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
    const engine::FieldInfo* seePlayer = fieldOf(*ai, "seePlayer");
    const engine::FieldInfo* follow = fieldOf(*ai, "hexlaIsFollow");
    if (!seePlayer || !follow) {
        state.SkipWithError("Hexla's record lacks the fields the bench drives");
        return;
    }
    // She chases without ever catching, so every step is a hunting step.
    write(*ai, fieldOf(*ai, "attackDistance"), 0.0);
    rt.world->step(0.02f);
    const nlohmann::json inSight = true;
    for (auto _ : state) {
        if (hunting) write(*ai, seePlayer, inSight);  // she keeps the player in sight: a hunt every step
        rt.world->step(0.02f);
    }
    state.counters["hunting"] = follow->write(ai).get<bool>() ? 1 : 0;
    std::filesystem::remove(settings);
}

void BM_HouseStepHexlaHunting(benchmark::State& state) { houseStep(state, true); }
void BM_HouseStepHexlaOff(benchmark::State& state) { houseStep(state, false); }
BENCHMARK(BM_HouseStepHexlaHunting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HouseStepHexlaOff)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
