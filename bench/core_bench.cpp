// The engine core: per-frame calls, search by name, and loading a large scene file.

#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/json_parse.h"
#include "engine/core/world.h"
#include "engine/modules.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"

using namespace engine;

namespace {

class Empty : public Component {
public:
    void update(float) override { benchmark::ClobberMemory(); }
};

// 1,000 components with an empty per-frame call; the figure is per call.
void BM_PerFrameCall(benchmark::State& state) {
    Registry r;
    registerEngineClasses(r);
    World w(&r);
    for (int i = 0; i < 1000; ++i) w.createObject("o" + std::to_string(i))->addComponent<Empty>();
    w.step(0.001f);
    for (auto _ : state) w.step(0.001f);  // short frames: no fixed steps
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PerFrameCall);

// Search by name in scenes of growing size: the time should not grow with the scene.
void BM_FindByName(benchmark::State& state) {
    World w;
    int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) w.createObject("obj" + std::to_string(i));
    w.createObject("GameController");
    for (auto _ : state) benchmark::DoNotOptimize(w.find("GameController"));
}
BENCHMARK(BM_FindByName)->Arg(500)->Arg(5000)->Arg(50000);

nlohmann::json bigScene() {
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < 200; ++i) {
        nlohmann::json room = {
            {"name", "Room" + std::to_string(i)}, {"tag", "golv"}, {"children", nlohmann::json::array()}};
        for (int k = 0; k < 9; ++k)
            room["children"].push_back({{"name", "Prop" + std::to_string(k)},
                                        {"position", {k, 0, i}},
                                        {"rotation", {0, 90, 0}},
                                        {"components", {{{"type", "Transform"}, {"localScale", {1, 2, 1}}}}}});
        objects.push_back(room);
    }
    return {{"objects", objects}};
}

// Loading a 2,000-object scene file (parsed once; the figure is building the world).
void BM_LoadScene2000(benchmark::State& state) {
    Registry r;
    registerEngineClasses(r);
    SceneFile f{"big.json", bigScene()};
    std::vector<std::string> layers(32, "");
    for (auto _ : state) {
        World w(&r);
        auto errors = loadSceneFiles(w, {f}, nullptr, layers);
        benchmark::DoNotOptimize(errors);
    }
}
BENCHMARK(BM_LoadScene2000)->Unit(benchmark::kMillisecond);

}  // namespace

// Reading the house's largest scene file (about 240 KB): the project's reader against nlohmann's.
std::string itemsFile() {
    std::ifstream in(std::string(FIVEDAYS_ASSETS_DIR) + "/scenes/Scene/items.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
void BM_ParseSceneFile(benchmark::State& state) {
    std::string text = itemsFile();
    for (auto _ : state) {
        nlohmann::json doc;
        benchmark::DoNotOptimize(engine::parseJsonText(text, doc));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseSceneFile);
void BM_ParseSceneFileNlohmann(benchmark::State& state) {
    std::string text = itemsFile();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseSceneFileNlohmann);

BENCHMARK_MAIN();
