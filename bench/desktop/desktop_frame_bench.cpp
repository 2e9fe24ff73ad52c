// What a frame of the house costs the desktop renderer at each quality level. The levels take
// turns frame by frame in one process, so that a busy machine slows them alike, and the counters
// give each level's time for a frame and the ratio of High to Medium. The frame is the draw and
// the driver finishing it; the world stands still, so that every frame draws the same.
//
// It needs a display (a virtual one will do): xvfb-run -a build/desktop_frame_bench

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/desktop/gl_renderer.h"
#include "app/enable.h"
#include "app/runtime.h"
#include "engine/render/render_system.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    bool open(std::string& error) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return error = SDL_GetError(), false;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("frame bench", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return error = SDL_GetError(), false;
        gl = SDL_GL_CreateContext(window);
        if (!gl) return error = SDL_GetError(), false;
        SDL_GL_SetSwapInterval(0);
        return true;
    }
    ~Window() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

void BM_HouseFrameByQuality(benchmark::State& state) {
    Window win;
    std::string error;
    if (!win.open(error)) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    app::Runtime rt;
    auto settings = std::filesystem::temp_directory_path() / ("frame-bench-" + std::to_string(::getpid()) + ".json");
    if (!rt.init(FIVEDAYS_ASSETS_DIR, 1, settings.string(), error) || !rt.world->loadSceneNow("Scene")) {
        state.SkipWithError(("no house: " + error).c_str());
        return;
    }
    engine::World& w = *rt.world;
    app::getUpAtOnce(w);
    for (int i = 0; i < 30; ++i) w.step(1.0f / 60);
    app::GlRenderer renderer;
    if (!renderer.init(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto* rs = w.system<engine::RenderSystem>();
    const int levels[] = {1, 2};  // Medium, High
    double ms[3] = {0, 0, 0};
    auto frame = [&](int level) {
        rs->setQualityLevel(level);
        auto t0 = std::chrono::steady_clock::now();
        renderer.draw(w, &rt.project.assets(), kWidth, kHeight);
        glFinish();
        SDL_GL_SwapWindow(win.window);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    };
    for (int level : levels) frame(level);  // the meshes and textures uploaded once
    long frames = 0;
    for (auto _ : state) {
        for (int level : levels) ms[level] += frame(level);
        ++frames;
    }
    std::filesystem::remove(settings);
    if (frames == 0) return;
    state.counters["medium_ms"] = ms[1] / static_cast<double>(frames);
    state.counters["high_ms"] = ms[2] / static_cast<double>(frames);
    state.counters["high_over_medium"] = ms[1] > 0 ? ms[2] / ms[1] : 0;
}
BENCHMARK(BM_HouseFrameByQuality)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
