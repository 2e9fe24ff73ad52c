#pragma once
// A small house for the tests of the course of a game: the day's components on their objects
// beside the real components of the other subsystems that they reach, observed through their
// state and the sounds they play. The ad hub is the real one, on the scripted network; its calls
// are counted from the line it writes for each ("ShowInterstitial : ...").

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/modules.h"
#include "engine/scene/assets.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"
#include "game/register.h"

namespace day_test {

// Calls made on the ad hub, over every world of a test.
inline std::map<std::string, int>& callTally() {
    static std::map<std::string, int> tally;
    return tally;
}

struct FlowWorld {
    engine::Registry registry;
    engine::AssetStore assets;
    std::vector<std::string> layers;
    std::unique_ptr<engine::World> world;
    std::map<std::string, int> hubCalls;  // calls of the ad hub in this world

    FlowWorld() {
        engine::registerEngineClasses(registry);
        game::registerAll(registry);
        world = std::make_unique<engine::World>(&registry);
        layers.assign(32, "");
        layers[0] = "Default";
        engine::installModules(*world, nullptr);
        world->log().addSink([this](std::string_view line) {
            for (const char* m : {"RequestInterstitial", "ShowInterstitial"})
                if (line.rfind(std::string(m) + " : ", 0) == 0) {
                    ++hubCalls[m];
                    ++callTally()[m];
                }
        });
        for (const char* clip :
             {"PlayerDie", "PlayerInBed", "PlayerInBed2", "PlayerInBed3", "InnerdoorClose_d2", "HeadBobAnimation",
              "SmallDoorClose_d1", "Garde1Close_d1", "Loda1Close", "Loda2Close", "KylClose", "HexlaPush"}) {
            auto c = std::make_shared<engine::AnimationClip>();
            c->name = clip;
            c->length = 1;
            assets.put<engine::AnimationClip>(clip, c);
        }
        for (const char* sound : {"caught", "caughtNightmare", "stand", "crouch", "morning", "hit"})
            assets.put<engine::AudioClip>(sound, std::make_shared<engine::AudioClip>(engine::AudioClip{sound, 1, ""}));
    }

    std::vector<std::string> load(const std::string& json, const std::string& file = "flow.json") {
        engine::SceneFile f{file, {}};
        std::string err;
        if (!engine::parseJson(json, file, f.doc, err)) return {err};
        return engine::loadSceneFiles(*world, {f}, &assets, layers);
    }
    void step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) world->step(dt);
    }
    void stepSeconds(float seconds, float dt = 1.0f / 60.0f) {
        int n = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
        step(n, dt);
    }
    engine::GameObject* find(const std::string& name) const { return world->find(name); }
    engine::GameObject* path(const std::string& p) const { return world->findPath(p); }
    // Sounds of a clip started so far.
    size_t started(std::string_view clip) const {
        return world->system<engine::Audio>()->recorder()->count(engine::RecordingMixer::Kind::Start, clip);
    }
    template <class T>
    T* get(const std::string& objectPath) const {
        engine::GameObject* o = path(objectPath);
        return o ? o->getComponent<T>() : nullptr;
    }
};

}  // namespace day_test
