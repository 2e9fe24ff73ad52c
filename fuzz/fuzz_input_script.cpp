// Arbitrary bytes as an input script: the reader accepts it or names the line, never crashes;
// an accepted script fed to a world's input leaves what components read finite and on screen.

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/input_script.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/modules.h"
#include "engine/scene/registry.h"

namespace fs = std::filesystem;

// Each run writes the bytes to a file, reads them as a script, plays accepted actions into a new
// world, then checks the touches, acceleration and axes. A broken rule traps, which the fuzzer
// records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once and never freed, since every run's world uses it.
    static engine::Registry* registry = [] {
        auto* r = new engine::Registry;
        engine::registerEngineClasses(*r);
        return r;
    }();
    // The process id keeps parallel fuzzers from overwriting each other's file.
    static const std::string path =
        (fs::temp_directory_path() / ("fuzz-input-" + std::to_string(::getpid()) + ".jsonl")).string();
    {
        // The enclosing block closes the stream, so the bytes are flushed before the reader opens
        // the file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<app::Action> actions;
    std::string error;
    if (!app::readInputScript(path, actions, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    engine::World w(registry);
    auto& in = w.input();
    double t = 0;
    for (auto& a : actions) {
        app::applyAction(w, a.j);
        // Close actions share a frame: at times 0, 0.05 and 0.2, only the third begins one, after
        // all three are applied.
        if (a.time > t + 0.1) {
            in.beginFrame(a.time);
            t = a.time;
        }
    }
    in.beginFrame(t + 1);
    auto finite = [](float v) { return std::isfinite(v); };
    for (auto& touch : in.touches()) {
        if (!finite(touch.position.x) || !finite(touch.position.y) || !finite(touch.deltaPosition.x) ||
            !finite(touch.deltaPosition.y))
            __builtin_trap();
        if (touch.position.x < 0 || touch.position.x > static_cast<float>(in.screenWidth())) __builtin_trap();
    }
    auto g = in.acceleration();
    if (!finite(g.x) || !finite(g.y) || !finite(g.z)) __builtin_trap();
    // Written as a negated comparison so that NaN traps too.
    for (const char* axis : {"Horizontal", "Vertical"})
        if (!(std::abs(in.axis(axis)) <= 1)) __builtin_trap();
    return 0;
}
