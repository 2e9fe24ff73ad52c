// One fixed step of the house with Hexla knocked out and her ragdoll falling, beside the step
// with her hunting the player, in the same run. The ragdoll is made afresh every 100 steps (2 s),
// so that it is always falling or settling, never asleep; her knock-out runs every step (her
// anger, the hunt music told she is down, the sauna and pepper sections). Goal: at most twice
// the hunting step. In both the player is in the house and its controller and rays run
// ("playerOn"): a hunt that forces her sight on without the player in view ends in a capture
// within about 15 s, after which the step measured is one of a house without a player.

#include <benchmark/benchmark.h>

#include "bench/hexla_house.h"

namespace {

using bench_house::flag;

void BM_HouseStepHexlaHunting(benchmark::State& state) {
    bench_house::House h(state, "knockout", true);
    if (!h.ai) return;
    // The player stands in her sight, a few steps ahead of her: her eye sees the player every
    // step and she follows, never catching.
    engine::Transform& her = h.rt.world->find("HexlaParent")->transform();
    engine::GameObject* player = h.rt.world->findPath("Player");
    player->transform().setPosition(her.position() + her.forward() * 3.0f + engine::Vec3(0, 1, 0));
    for (int i = 0; i < 50; ++i) h.rt.world->step(0.02f);
    for (auto _ : state) h.rt.world->step(0.02f);
    state.counters["hunting"] = flag(*h.ai, "hexlaIsFollow") ? 1 : 0;
    state.counters["playerOn"] = player->activeInHierarchy() ? 1 : 0;
}

void BM_HouseStepKnockedOutRagdollFalling(benchmark::State& state) {
    bench_house::House h(state, "knockout", true);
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
    if (engine::GameObject* p = w.findPath("Player")) state.counters["playerOn"] = p->activeInHierarchy() ? 1 : 0;
}

BENCHMARK(BM_HouseStepHexlaHunting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HouseStepKnockedOutRagdollFalling)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
