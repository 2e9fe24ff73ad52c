#pragma once
// The house as the benches of Hexla's step run it: loaded with the day flow off and the player
// up, so that the step measured is one of the day and not of the first morning in bed, and her
// record, which is private, read and set by field name as the loader does, outside the steps
// timed.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/runtime.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/field_type.h"
#include "engine/scene/registry.h"
#include "game/day/DayController.h"
#include "game/hexla/EnemyAIHexla.h"

namespace bench_house {

inline const engine::FieldInfo* fieldOf(const engine::Component& c, std::string_view name) {
    const auto* info = static_cast<const engine::ClassInfoBase*>(c.classInfo());
    return info ? info->field(name) : nullptr;
}

inline void write(engine::Component& c, const engine::FieldInfo* f, const nlohmann::json& value) {
    if (!f) return;
    engine::LoadContext ctx;
    ctx.world = &c.world();
    f->read(&c, value, ctx);
}

inline bool flag(const engine::Component& c, std::string_view name) {
    const engine::FieldInfo* f = fieldOf(c, name);
    return f && f->write(&c).get<bool>();
}

// The house with her brain on or off; she chases without ever catching, so that every step with
// her brain on is one of the hunt (or of a knock-out). `ai` is null where the house did not load,
// the bench skipped with the reason.
struct House {
    app::Runtime rt;
    std::string settings;
    game::EnemyAIHexla* ai = nullptr;

    House(benchmark::State& state, const char* tag, bool brainOn) {
        std::string error;
        settings = (std::filesystem::temp_directory_path() /
                    ("fivedays-" + std::string(tag) + "-" + std::to_string(::getpid()) + ".json"))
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
        if (engine::GameObject* gc = rt.world->find("GameController"))
            if (auto* day = gc->getComponent<game::DayController>()) day->setEnabled(false);
        if (engine::GameObject* p = rt.world->findPath("Player")) p->setActive(true);
        ai->setEnabled(brainOn);
        write(*ai, fieldOf(*ai, "attackDistance"), 0.0);
        rt.world->step(0.02f);
    }
    ~House() { std::filesystem::remove(settings); }
};

}  // namespace bench_house
