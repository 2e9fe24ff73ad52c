#pragma once
// A small world for tests: every engine and game class registered, every module installed, and
// scene snippets loaded from JSON text.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/modules.h"
#include "engine/scene/assets.h"
#include "engine/scene/loader.h"
#include "engine/scene/registry.h"
#include "game/register.h"

namespace testing_support {

struct TestWorld {
    engine::Registry registry;
    engine::AssetStore assets;
    std::vector<std::string> layers;
    std::unique_ptr<engine::World> world;

    // With `modules`, every engine module is installed (physics, navigation, media...).
    explicit TestWorld(bool modules = true) {
        engine::registerEngineClasses(registry);
        game::registerAll(registry);
        world = std::make_unique<engine::World>(&registry);
        layers.assign(32, "");
        layers[0] = "Default";
        if (modules) engine::installModules(*world, nullptr);
    }

    // Loads a scene snippet ({"objects": [...], "templates": [...]}); returns the errors.
    std::vector<std::string> load(const std::string& json, const std::string& file = "test.json") {
        engine::SceneFile f{file, {}};
        std::string err;
        if (!engine::parseJson(json, file, f.doc, err)) return {err};
        return engine::loadSceneFiles(*world, {f}, &assets, layers);
    }

    void step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) world->step(dt);
    }
    // Runs frames of dt until `seconds` of frame time have passed.
    void stepSeconds(float seconds, float dt = 1.0f / 60.0f) {
        int n = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
        step(n, dt);
    }
    engine::GameObject* find(const std::string& name) const { return world->find(name); }
    engine::GameObject* path(const std::string& p) const { return world->findPath(p); }
};

}  // namespace testing_support
