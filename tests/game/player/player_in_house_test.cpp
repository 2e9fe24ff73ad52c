// The player's components as the house scene wires them: the controller stands on the bedroom
// floor, the crouch button lowers and raises the eye with its speeds, pictures and sounds, and
// the stick walks the player with the head-bob and the floor's steps.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "app/runtime.h"
#include "engine/audio/audio.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/elements.h"
#include "game/player/CrouchButton.h"
#include "game/player/FirstPersonController.h"
#include "support/house_start.h"

using namespace engine;

namespace {

// Runs the real runtime with the shipped assets and loads the house scene, so these tests also
// catch wrong wiring in the scene data. Any load error is reported as a failure, but the test goes
// on.
struct PlayerInHouse : ::testing::Test {
    app::Runtime rt;
    void SetUp() override {
        std::string error;
        // The process id in the settings file's name keeps test processes running side by side
        // from sharing one file.
        ASSERT_TRUE(rt.init(FIVEDAYS_ASSETS_DIR, 1,
                            ::testing::TempDir() + std::to_string(::getpid()) + "-player-house-settings.json", error))
            << error;
        ASSERT_TRUE(w().loadSceneNow("Scene"));
        for (auto& e : rt.project.lastErrors()) ADD_FAILURE() << e;
        testing_support::getUpAtOnce(w());
    }
    World& w() { return *rt.world; }
    void steps(int n) {
        // Each step is 0.02 s, so 50 steps make one second.
        for (int i = 0; i < n; ++i) w().step(0.02f);
    }
    float eyeAboveFeet() {
        return w().find("Main Camera")->transform().position().y - w().find("PlayerSpawn")->transform().position().y;
    }
    // Counts every start recorded so far, not just those since the last check.
    size_t started(const char* clip) {
        return w().system<Audio>()->recorder()->count(RecordingMixer::Kind::Start, clip);
    }
};

}  // namespace

TEST_F(PlayerInHouse, CrouchButtonLowersAndRaisesTheEye) {
    auto* fps = w().find("Player")->getComponent<game::FirstPersonController>();
    auto* crawl = w().find("PlayerHukarSigButton")->getComponent<game::CrouchButton>();
    steps(20);
    EXPECT_TRUE(fps->PlayerIsGrounded);
    // The 1.38 and the 0.9 below are half of 2.76 and 1.8, the standing and crouched heights in
    // the freeze tests. The expected eye heights, 2.166 and 0.916, lie much further apart than the
    // 0.12 tolerance, so one posture cannot pass for the other.
    EXPECT_NEAR(eyeAboveFeet(), 1.38f + 0.786f, 0.12f);

    w().input().clickObject("HUD/CrouchButtonParent/PlayerHukarSigButton");
    // 0.6 s for the eye to reach its new height before it is measured.
    steps(30);
    EXPECT_TRUE(crawl->PlayerHukarSig);
    EXPECT_FLOAT_EQ(fps->forwardSpeed, 1);
    EXPECT_NEAR(eyeAboveFeet(), 0.9f + 0.016f, 0.12f);
    EXPECT_EQ(w().find("PlayerHukarSigButton")->getComponent<Image>()->sprite.name, "crouchDown");
    EXPECT_EQ(started("hukarSig"), 1u);

    w().input().clickObject("HUD/CrouchButtonParent/PlayerHukarSigButton");
    steps(30);
    EXPECT_FALSE(crawl->PlayerHukarSig);
    EXPECT_FLOAT_EQ(fps->forwardSpeed, 5);
    EXPECT_FLOAT_EQ(fps->backwardSpeed, 4);
    EXPECT_NEAR(eyeAboveFeet(), 1.38f + 0.786f, 0.12f);
    EXPECT_EQ(w().find("PlayerHukarSigButton")->getComponent<Image>()->sprite.name, "crouchStand");
    EXPECT_EQ(started("standUp"), 1u);
}

TEST_F(PlayerInHouse, TheStickWalksThePlayerWithBobAndCarpetSteps) {
    Transform& body = w().find("Player")->transform();
    steps(10);
    Vec3 from = body.position();
    // The axis keeps this value, so the player walks through all the steps that follow.
    w().input().setSourceAxis("Vertical", 1);  // the bedroom's open floor lies ahead
    steps(50);
    Vec3 moved = body.position() - from;
    // Height is left out, so settling or dropping onto the floor does not count as walking.
    moved.y = 0;
    EXPECT_GT(magnitude(moved), 1.5f);
    // The bedrooms upstairs are carpeted.
    size_t carpetSteps = started("footstepCarpet1") + started("footstepCarpet2") + started("footstepCarpet3");
    // The three clips are summed because the test does not depend on which of them plays; the zero
    // for concrete shows that the floor's own kind was chosen.
    EXPECT_GE(carpetSteps, 1u);
    EXPECT_EQ(started("footstepConcrete1") + started("footstepConcrete2") + started("footstepConcrete3"), 0u);
}
