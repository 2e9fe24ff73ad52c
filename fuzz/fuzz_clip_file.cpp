// Arbitrary bytes as a file of the clips folder: the library reports it or reads its clips,
// never crashes; every clip it gives has a finite length above zero and events in time order.

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/scene/loader.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fs::path dir = [] {
        auto d = fs::temp_directory_path() / ("fuzz-clips-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    {
        std::ofstream out(dir / "clips.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::ClipLibrary lib(dir);
    const auto& problems = lib.problems();
    // Each clip the file names, as the scene loader would look it up.
    nlohmann::json doc;
    std::string error;
    if (!engine::readJsonFile(dir / "clips.json", doc, error)) {
        if (problems.empty()) __builtin_trap();
        return 0;
    }
    std::vector<const nlohmann::json*> list;
    if (doc.is_object() && doc.contains("clips") && doc["clips"].is_array())
        for (auto& c : doc["clips"]) list.push_back(&c);
    else
        list.push_back(&doc);
    for (auto* c : list) {
        if (!c->is_object() || !c->contains("name") || !(*c)["name"].is_string()) continue;
        auto clip = lib.find((*c)["name"].get<std::string>(), error);
        if (!clip) continue;
        if (!std::isfinite(clip->length) || clip->length <= 0) __builtin_trap();
        for (size_t i = 1; i < clip->events.size(); ++i)
            if (clip->events[i].time < clip->events[i - 1].time) __builtin_trap();
    }
    return 0;
}
