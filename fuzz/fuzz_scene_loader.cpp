// Feeds arbitrary bytes to the scene loader as a scene file: it must report errors, never crash.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/world.h"
#include "engine/modules.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"
#include "engine/services/http.h"
#include "game/register.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Registry* registry = [] {
        auto* r = new engine::Registry;
        engine::registerEngineClasses(*r);
        game::registerAll(*r);
        return r;
    }();
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::SceneFile f{"fuzz.json", {}};
    std::string err;
    if (!engine::parseJson(text, "fuzz.json", f.doc, err)) return 0;
    engine::World w(registry);
    engine::installModules(w, nullptr);
    // A scene may name an address to download from; the fuzzer never goes out to it.
    w.system<engine::HttpClient>()->options.allowNetwork = false;
    std::vector<std::string> layers(32, "");
    layers[0] = "Default";
    auto errors = engine::loadSceneFiles(w, {f}, nullptr, layers);
    if (errors.empty()) {
        // A file that loads must also run.
        for (int i = 0; i < 3; ++i) w.step(1.0f / 60.0f);
    }
    return 0;
}
