// One frame of the animation and audio modules: 300 animated objects and 100 playing sources.
// The goal is under 50 microseconds per frame; the whole-world step is alongside for scale.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/anim/anim_module.h"
#include "engine/anim/animation_clip.h"
#include "engine/audio/audio.h"
#include "support/test_world.h"

using namespace engine;

namespace {

std::shared_ptr<const AnimationClip> makeClip(const std::string& name, float yaw) {
    nlohmann::json j = {{"name", name},
                        {"length", 1.0},
                        {"wrap", "loop"},
                        {"tracks",
                         {{{"path", "Leaf"}, {"rotation", {{0, 0, 0, 0}, {0.5, 0, yaw, 0}, {1, 0, 0, 0}}}},
                          {{"path", ""}, {"position", {{0, 0, 0, 0}, {1, 0, 0.1, 0}}}}}}};
    auto c = std::make_shared<AnimationClip>();
    std::string err;
    parseAnimationClip(j, *c, err);
    return c;
}

struct Media {
    testing_support::TestWorld t;
    AnimationSystem* anim;
    Audio* audio;

    explicit Media(bool blending) {
        auto walk = makeClip("Walk", 90), idle = makeClip("Idle", 30);
        auto music = std::make_shared<AudioClip>();
        music->name = "music";
        music->length = 30;
        for (int i = 0; i < 300; ++i) {
            GameObject* o = t.world->createObject("Animated" + std::to_string(i));
            t.world->createObject("Leaf", o);
            auto* a = o->addComponent<Animation>();
            a->clips = {{"Walk", walk}, {"Idle", idle}};
            a->play("Idle");
            if (blending && i % 2 == 0) a->crossFade("Walk", 1000.0f);  // stays mid-fade
        }
        for (int i = 0; i < 100; ++i) {
            GameObject* o = t.world->createObject("Source" + std::to_string(i));
            auto* s = o->addComponent<AudioSource>();
            s->clip = {"music", music};
            s->loop = true;
            s->play();
        }
        anim = t.world->system<AnimationSystem>();
        audio = t.world->system<Audio>();
        t.step();
        t.world->time().unscaledDeltaTime = 1.0f / 60;
    }
};

void BM_MediaFrame(benchmark::State& state) {
    Media m(false);
    for (auto _ : state) {
        m.audio->frameBegin();
        m.anim->animate(1.0f / 60);
    }
    state.counters["objects"] = 400;
}
BENCHMARK(BM_MediaFrame)->Unit(benchmark::kMicrosecond);

// Half the objects cross-fading between two clips: the blended pose path.
void BM_MediaFrameBlending(benchmark::State& state) {
    Media m(true);
    for (auto _ : state) {
        m.audio->frameBegin();
        m.anim->animate(1.0f / 60);
    }
}
BENCHMARK(BM_MediaFrameBlending)->Unit(benchmark::kMicrosecond);

// The whole frame of the same world, for scale.
void BM_WorldStep(benchmark::State& state) {
    Media m(false);
    for (auto _ : state) m.t.world->step(1.0f / 60);
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMicrosecond);

// Reading the project's clip files, as opening the project does.
void BM_ScanProjectClips(benchmark::State& state) {
    for (auto _ : state) {
        ClipLibrary library(std::string(FIVEDAYS_ASSETS_DIR) + "/clips");
        benchmark::DoNotOptimize(library.problems().size());
    }
}
BENCHMARK(BM_ScanProjectClips)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
