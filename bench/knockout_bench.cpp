// One fixed step of the house with Hexla knocked out and her ragdoll falling, beside the step
// with her hunting the player, in the same run. The ragdoll is made afresh every 100 steps (2 s),
// so that it is always falling or settling, never asleep; her knock-out runs every step (her
// anger, the hunt music told she is down, the sauna and pepper sections). Goal: at most twice
// the hunting step.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/runtime.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/day/DayController.h"
#include "game/hexla/EnemyAIHexla.h"

namespace {

struct House {
    app::Runtime rt;
    std::string settings;
    game::EnemyAIHexla* ai = nullptr;

    explicit House(benchmark::State& state) {
        std::string error;
        settings = (std::filesystem::temp_directory_path() /
                    ("fivedays-knockout-" + std::to_string(::getpid()) + ".json"))
                       .string();
        if (!rt.init(FIVEDAYS_ASSETS_DIR, 1, settings, error) || !rt.world->loadSceneNow("Scene")) {
            state.SkipWithError("the house did not load");
            return;
        }
        engine::GameObject* hexla = rt.world->find("HexlaParent");
        ai = hexla ? hexla->getComponent<game::EnemyAIHexla>() : nullptr;
        if (!ai) {
            state.SkipWithError("no Hexla in the house");
            return;
        }
        // The step measured is one of the day, not of the first morning in bed.
        if (engine::GameObject* gc = rt.world->find("GameController"))
            if (auto* day = gc->getComponent<game::DayController>()) day->setEnabled(false);
        if (engine::GameObject* p = rt.world->findPath("Player")) p->setActive(true);
        ai->setEnabled(true);
        ai->attackDistance = 0;  // she never catches: every step is one of the hunt or the knock-out
        rt.world->step(0.02f);
    }
    ~House() { std::filesystem::remove(settings); }
};

void BM_HouseStepHexlaHunting(benchmark::State& state) {
    House h(state);
    if (!h.ai) return;
    for (auto _ : state) {
        h.ai->seePlayer = true;
        h.rt.world->step(0.02f);
    }
}

void BM_HouseStepKnockedOutRagdollFalling(benchmark::State& state) {
    House h(state);
    if (!h.ai) return;
    engine::World& w = *h.rt.world;
    h.ai->struckByCar();  // her ragdoll at once
    w.step(0.02f);
    engine::GameObject* templ = w.findTemplate("HexlaRagdoll");
    if (!templ || !w.find("HexlaRagdoll(Clone)")) {
        state.SkipWithError("no ragdoll took her place");
        return;
    }
    engine::Transform& her = w.find("HexlaParent")->transform();
    int steps = 0;
    for (auto _ : state) {
        if (++steps % 100 == 0) {
            state.PauseTiming();
            if (engine::GameObject* old = w.find("HexlaRagdoll(Clone)")) w.destroy(old);
            w.instantiate(*templ, her.position(), her.rotation());
            state.ResumeTiming();
        }
        w.step(0.02f);
    }
    state.counters["knockedOut"] = h.ai->knockedOut() ? 1 : 0;
}

BENCHMARK(BM_HouseStepHexlaHunting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HouseStepKnockedOutRagdollFalling)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
