// The house's assets as the front end will draw and play them: every picture the HUD shows and
// every texture a surface names is a file, and every clip of the sound table has its sound file.
// Headless: these read the project's own files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/enable.h"
#include "app/runtime.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_library.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/ui/elements.h"
#include "game/player/Footsteps.h"

namespace {

// The project's own house, loaded with a settings file of the test's own.
struct House {
    app::Runtime rt;
    std::string error;
    bool loaded = false;
    explicit House(const std::string& what) {
        loaded = rt.init(FIVEDAYS_ASSETS_DIR, 1,
                         ::testing::TempDir() + std::to_string(::getpid()) + "-" + what + "-settings.json", error) &&
                 rt.world->loadSceneNow("Scene");
    }
};

}  // namespace

TEST(HouseAssets, EveryClipOfTheSoundTableHasItsSoundFile) {
    engine::SoundLibrary sounds(std::filesystem::path(FIVEDAYS_ASSETS_DIR) / "sounds");
    EXPECT_TRUE(sounds.problems().empty()) << sounds.problems().front();
    for (const std::string& name : sounds.clipsWithoutFile())
        ADD_FAILURE() << "no sound file for \"" << name << "\": run scripts/sound/gen_sounds.py " << name;
}

TEST(HouseAssets, TheHudShowsPicturesAndEverySurfaceItsTexture) {
    House house("assets");
    ASSERT_TRUE(house.loaded) << house.error;
    app::Runtime& rt = house.rt;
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

TEST(HouseAssets, NoPropSoundsAsTheHouseLoadsAndThePushedCrateDoes) {
    // The props that sound when they land (the crate outside, the book in the hall) rest where
    // they are as the house loads: a sound then would be a noise nobody made.
    House house("props");
    ASSERT_TRUE(house.loaded) << house.error;
    app::Runtime& rt = house.rt;
    auto* mixer = rt.world->system<engine::Audio>()->recorder();
    ASSERT_TRUE(mixer);
    auto props = [&] {
        size_t n = 0;
        for (auto& e : mixer->of(engine::RecordingMixer::Kind::Start))
            n += e.source.size() > 6 && e.source.compare(e.source.size() - 6, 6, "/Touch") == 0;
        return n;
    };
    for (int i = 0; i < 180; ++i) rt.world->step(1.0f / 60);
    EXPECT_EQ(props(), 0u);
    // Pushed off its stump, the crate lands on the garden patch and sounds once.
    engine::GameObject* crate = rt.world->find("YardCrate");
    ASSERT_TRUE(crate);
    crate->getComponent<engine::RigidBody>()->setVelocity({2.5f, 0, 0});
    for (int i = 0; i < 120; ++i) rt.world->step(1.0f / 60);
    EXPECT_EQ(mixer->count(engine::RecordingMixer::Kind::Start, "boxFall"), 1u);
}

TEST(HouseAssets, TheUpperFloorsCarpetHasItsOwnSteps) {
    // The player gets up in a bedroom upstairs, on the carpet; the hall below is bare wood.
    House house("carpet");
    ASSERT_TRUE(house.loaded) << house.error;
    app::Runtime& rt = house.rt;
    app::getUpAtOnce(*rt.world);
    for (int i = 0; i < 10; ++i) rt.world->step(1.0f / 60);
    auto* steps = rt.world->findPath("Player/Body/CameraShakeAnim/Main Camera")->getComponent<game::Footsteps>();
    ASSERT_TRUE(steps);
    EXPECT_TRUE(steps->walkCarpet);
    EXPECT_EQ(&steps->stepClips(), &steps->footstepCarpet);
    rt.world->find("Player")->transform().setPosition({8, 0.05f, 3.5f});
    for (int i = 0; i < 10; ++i) rt.world->step(1.0f / 60);
    EXPECT_FALSE(steps->walkCarpet);
    EXPECT_EQ(&steps->stepClips(), &steps->footstepConcrete);
}
