// The house's assets as the front end will draw and play them: every picture the HUD shows and
// every texture a surface names is a file, and every clip of the sound table has its sound file.
// Headless: these read the project's own files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/runtime.h"
#include "engine/audio/sound_library.h"
#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/ui/elements.h"

TEST(HouseAssets, EveryClipOfTheSoundTableHasItsSoundFile) {
    engine::SoundLibrary sounds(std::filesystem::path(FIVEDAYS_ASSETS_DIR) / "sounds");
    EXPECT_TRUE(sounds.problems().empty()) << sounds.problems().front();
    for (const std::string& name : sounds.clipsWithoutFile())
        ADD_FAILURE() << "no sound file for \"" << name << "\": run scripts/sound/gen_sounds.py " << name;
}

TEST(HouseAssets, TheHudShowsPicturesAndEverySurfaceItsTexture) {
    app::Runtime rt;
    std::string error;
    ASSERT_TRUE(rt.init(FIVEDAYS_ASSETS_DIR, 1,
                        ::testing::TempDir() + std::to_string(::getpid()) + "-assets-settings.json", error))
        << error;
    ASSERT_TRUE(rt.world->loadSceneNow("Scene"));
    auto& store = rt.project.assets();
    auto picture = [&](const std::string& name) {
        auto t = store.get<engine::Texture>(name);
        return t && !t->file.empty() && std::filesystem::file_size(t->file) > 0;
    };
    int sprites = 0, textured = 0;
    // Every object of the scene, switched on or not: an overlay waits switched off for its day.
    for (engine::Component* c : rt.world->sceneOrder()) {
        const std::string& where = c->gameObject().name();
        if (auto* img = dynamic_cast<engine::Image*>(c); img && img->hasSprite()) {
            ++sprites;
            EXPECT_TRUE(picture(img->sprite.name)) << where << ": sprite \"" << img->sprite.name << "\"";
        } else if (auto* r = dynamic_cast<engine::MeshRenderer*>(c)) {
            for (int s = 0; s < r->materialCount(); ++s) {
                const engine::Material& m = r->sharedMaterial(s);
                if (m.mainTexture.empty()) continue;
                ++textured;
                EXPECT_TRUE(picture(m.mainTexture)) << where << ": texture \"" << m.mainTexture << "\"";
            }
        }
    }
    EXPECT_GT(sprites, 10);
    EXPECT_GT(textured, 150);
}
