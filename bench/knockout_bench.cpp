// One fixed step of the house with Hexla knocked out and her ragdoll falling, beside the step
// with her hunting the player, in the same run. The ragdoll is made afresh every 100 steps (2 s),
// so that it is always falling or settling, never asleep; her knock-out runs every step (her
// anger, the hunt music told she is down, the sauna and pepper sections). Goal: at most twice
// the hunting step. In both the player is in the house and its controller and rays run
// ("playerOn"): a hunt that forces her sight on without the player in view ends in a capture
// within about 15 s, after which the step measured is one of a house without a player.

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

// Her record is private: the bench reads and sets its fields by name, as the loader does, and
// only outside the steps it times.
const engine::FieldInfo* fieldOf(const engine::Component& c, std::string_view name) {
    const auto* info = static_cast<const engine::ClassInfoBase*>(c.classInfo());
    return info ? info->field(name) : nullptr;
}

bool flag(const engine::Component& c, std::string_view name) {
    const engine::FieldInfo* f = fieldOf(c, name);
    return f && f->write(&c).get<bool>();
}

void setValue(engine::Component& c, std::string_view name, const nlohmann::json& value) {
    engine::LoadContext ctx;
    ctx.world = &c.world();
    if (const engine::FieldInfo* f = fieldOf(c, name)) f->read(&c, value, ctx);
}

void setNumber(engine::Component& c, std::string_view name, float value) { setValue(c, name, value); }

struct House {
    app::Runtime rt;
    std::string settings;
    game::EnemyAIHexla* ai = nullptr;

    explicit House(benchmark::State& state) {
        std::string error;
        settings =
            (std::filesystem::temp_directory_path() / ("fivedays-knockout-" + std::to_string(::getpid()) + ".json"))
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
        setNumber(*ai, "attackDistance", 0);  // she never catches: every step is one of the hunt or the knock-out
        rt.world->step(0.02f);
    }
    ~House() { std::filesystem::remove(settings); }
};

void BM_HouseStepHexlaHunting(benchmark::State& state) {
    House h(state);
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
    if (engine::GameObject* p = w.findPath("Player")) state.counters["playerOn"] = p->activeInHierarchy() ? 1 : 0;
}

BENCHMARK(BM_HouseStepHexlaHunting)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HouseStepKnockedOutRagdollFalling)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
