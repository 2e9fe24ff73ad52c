/*
 * Checks when the blood pictures appear, how opaque they are and when they fade, by calling
 * HurtOverlays directly and moving the world's time by hand. The fixture gives each test a fresh
 * small scene. A test triggers a picture, steps to just before and just after an expected change,
 * and reads the image's active state, its alpha and the component's flag for that fade. The steps
 * add up, so each check depends on the ones before it.
 */
#include <gtest/gtest.h>

#include "engine/ui/elements.h"
#include "game/player/HurtOverlays.h"
#include "tests/game/day/day_world.h"

using day_test::FlowWorld;
using game::HurtOverlays;

namespace {

// Stuck starts at opacity 0.4, so a test can tell a call that sets the opacity from one that
// leaves the scene's value.
const char* kOverlays = R"({"objects": [
  {"name": "GameController", "components": [
    {"type": "playerInBeartrap", "bloodScreen": "Stuck", "bloodScreenHit": "Hit", "bloodScreenBiten": "Biten",
     "bloodScreenTexture": "Stuck", "bloodScreenHitTexture": "Hit", "bloodScreenBitenTexture": "Biten"}]},
  {"name": "Stuck", "active": false, "components": [{"type": "Image", "color": [1, 0, 0, 0.4]}]},
  {"name": "Hit", "active": false, "components": [{"type": "Image", "color": [1, 0, 0, 0]}]},
  {"name": "Biten", "active": false, "components": [{"type": "Image", "color": [1, 0, 0, 0]}]}]})";

struct Overlays : ::testing::Test {
    FlowWorld fw;
    HurtOverlays* hurt = nullptr;
    void SetUp() override {
        ASSERT_TRUE(fw.load(kOverlays).empty());
        fw.step();
        hurt = fw.get<HurtOverlays>("GameController");
        // A fatal failure in SetUp skips the test body, so the tests use this pointer unchecked.
        ASSERT_NE(hurt, nullptr);
    }
    bool shown(const char* name) { return fw.path(name)->activeSelf(); }
    float alpha(const char* name) { return fw.get<engine::Image>(name)->alpha(); }
};

TEST_F(Overlays, HitWaitsThenShowsForThreeSecondsThenFades) {
    hurt->playerHit();
    fw.stepSeconds(0.7f);
    EXPECT_FALSE(shown("Hit"));
    fw.stepSeconds(0.2f);
    EXPECT_TRUE(shown("Hit"));
    EXPECT_FLOAT_EQ(alpha("Hit"), 1);
    fw.stepSeconds(2.8f);  // 3.7 s: still full
    EXPECT_FALSE(hurt->bloodHitON);
    EXPECT_FLOAT_EQ(alpha("Hit"), 1);
    fw.stepSeconds(0.2f);  // 3.9 s: fading
    EXPECT_TRUE(hurt->bloodHitON);
    EXPECT_LT(alpha("Hit"), 1);
    fw.stepSeconds(2.5f);
    EXPECT_FALSE(shown("Hit"));
    EXPECT_FALSE(hurt->bloodHitON);
}

TEST_F(Overlays, SecondStuckDoesNotProlongTheOverlay) {
    hurt->playerStuck();
    EXPECT_TRUE(shown("Stuck"));
    EXPECT_FLOAT_EQ(alpha("Stuck"), 1);
    EXPECT_EQ(fw.world->log().recent().back(), "blood texture should appear here in PlayerBearTrap");
    fw.stepSeconds(1);
    hurt->playerStuck();
    // Had the call at 1 s restarted the three seconds, the picture would stay full until 4 s;
    // fading at 3.1 s shows that the first call's timing holds.
    fw.stepSeconds(2.1f);  // 3.1 s after the first call
    EXPECT_TRUE(hurt->bloodON);
    EXPECT_LT(alpha("Stuck"), 1);
    fw.stepSeconds(1.9f);  // 5.0 s
    EXPECT_FALSE(shown("Stuck"));
    // The later routine's flag comes after the fade and clears at once.
    fw.stepSeconds(0.2f);
    EXPECT_FALSE(hurt->bloodON);
    EXPECT_FALSE(shown("Stuck"));
}

TEST_F(Overlays, StuckTimerAloneShowsAtTheImagesOwnOpacityAndBitenShowsAtOnce) {
    // Skips playerStuck, which raises the alpha to 1, so the scene's 0.4 remains.
    hurt->startRoutine(hurt->stuckTimer());
    EXPECT_TRUE(shown("Stuck"));
    EXPECT_FLOAT_EQ(alpha("Stuck"), 0.4f);
    hurt->playerBiten();
    EXPECT_TRUE(shown("Biten"));
    fw.stepSeconds(3.1f);
    EXPECT_TRUE(hurt->bloodBitenON);
}

}  // namespace
