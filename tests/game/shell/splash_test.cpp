// The splash timeline and the slow-motion trailer shot.

#include <gtest/gtest.h>

#include "engine/render/render_assets.h"
#include "engine/ui/elements.h"
#include "game/media_fixture.h"
#include "support/test_world.h"

using namespace engine;

// The scene gives the splash two sounds, two logo textures and the image to change; the loop then
// samples the world after each frame and keeps the first time each event is seen. The times are
// compared only after the loop, so one missing event fails before an empty optional is read.
TEST(Splash, LogoSoundSmearAndTheMenuAtTheirTimes) {
    testing_support::TestWorld tw;
    game_test::addSounds(tw, {"unused", "logo"}, 2);
    for (const char* t : {"plain", "smeared"}) tw.assets.put<Texture>(t, std::make_shared<Texture>());
    std::vector<std::string> loads;
    // Notes the requested name and reports success without loading anything itself, so the list
    // shows both when the menu was asked for and that it was asked for once.
    tw.world->setSceneLoader([&](World&, const std::string& name) {
        loads.push_back(name);
        return true;
    });
    auto errors = tw.load(R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Logo", "components": [{"type": "Image", "sprite": "plain"}]}]},
      {"name": "Splash", "components": [{"type": "AudioSource"},
        {"type": "splashScreenStart", "sound": "unused", "sound2": "logo", "veltrumVanlig": "plain",
         "veltrumUtsmetad": "smeared", "veltrum": "Canvas/Logo"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* logo = tw.find("Canvas")->children().front()->getComponent<Image>();
    const double dt = 1.0 / 60;
    std::optional<double> soundAt, smearFrom, smearTo, menuAt;
    // Capped at 720 frames, 12 s of game time: a menu that never comes fails the assertion below
    // instead of hanging the test.
    for (int f = 0; f < 12 * 60 && !menuAt; ++f) {
        tw.step(1, static_cast<float>(dt));
        double t = tw.world->time().time;
        if (!soundAt && game_test::started(tw, "logo")) soundAt = t;
        if (!smearFrom && logo->sprite.name == "smeared") smearFrom = t;
        // The logo already shows "plain" at the start, so its return counts only once the smear
        // has been seen.
        if (smearFrom && !smearTo && logo->sprite.name == "plain") smearTo = t;
        if (!loads.empty()) menuAt = t;
    }
    EXPECT_EQ(game_test::started(tw, "unused"), 0u);
    ASSERT_TRUE(soundAt && smearFrom && smearTo && menuAt);
    // Each wait ends in the first frame at or past its time: within a frame of it, late only.
    EXPECT_NEAR(*soundAt, 3.4, dt + 1e-6);
    // The waits run one after another, so their lateness adds up: two frames (0.033 s) are allowed
    // here and four (0.067 s) for the menu.
    EXPECT_NEAR(*smearFrom, 5.4, 2 * dt + 1e-6);
    EXPECT_NEAR(*smearTo - *smearFrom, 0.05, dt + 1e-6);
    EXPECT_NEAR(*menuAt, 10.45, 4 * dt + 1e-6);
    // The check above would also accept a menu a few frames early; this one allows only rounding
    // error.
    EXPECT_GE(*menuAt, 10.45 - 1e-6);
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"});
}

TEST(Trailer, SlowMotionForFiveSecondsOfGameTimeThenTheSecondCamera) {
    testing_support::TestWorld tw;
    auto errors = tw.load(R"({"objects": [
      {"name": "Cam1", "components": [{"type": "Camera"}]},
      {"name": "Cam2", "active": false, "components": [{"type": "Camera"}]},
      {"name": "Shot", "components": [{"type": "StartTrailer", "Cam1": "Cam1", "Cam2": "Cam2"}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    tw.step();
    EXPECT_FLOAT_EQ(tw.world->timeScale(), 0.13f);
    double real = 0;
    const float dt = 1.0f / 60;
    // Adds up unscaled time. A step of 1/60 s is worth 0.13/60 s of game time, so five game
    // seconds take about 2308 steps; the 60 s cap ends the loop if the scale never returns to 1.
    while (tw.world->timeScale() < 1 && real < 60) {
        tw.step(1, dt);
        real += dt;
    }
    EXPECT_NEAR(real, 5.0 / 0.13, 0.05);  // about 38.5 s of real time
    EXPECT_TRUE(tw.path("Cam2")->activeSelf());
    EXPECT_FALSE(tw.path("Cam1")->activeSelf());
}

TEST(Splash, TheValuesBetweenScenesAreKeptWithoutASingleInstanceRule) {
    testing_support::TestWorld tw;
    const char* scene =
        R"({"objects": [{"name": "BetweenScenesValues", "components": [{"type": "BetweenScenesValues"}]}]})";
    ASSERT_TRUE(tw.load(scene).empty());
    ASSERT_TRUE(tw.load(scene).empty());  // a later scene's copy stays too
    tw.step();
    int kept = 0;
    // Each root adds 1 only if it has the name and is also marked to outlive a load.
    for (GameObject* r : tw.world->roots()) kept += r->name() == "BetweenScenesValues" && r->keptAcrossLoads();
    EXPECT_EQ(kept, 2);
}
