// The player walking with the stick over floor, gravel and water: the controller's ground ray
// switches the surface, the head-bob's marked frames call the steps, and each step sounds the
// surface under the feet at the band's pace.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/render_assets.h"
#include "engine/services/settings.h"
#include "game/media_fixture.h"
#include "game/player/Footsteps.h"

using game_test::recorder;
using Kind = engine::RecordingMixer::Kind;

namespace {

// Three strips along +z, 6 m each: floor, gravel, water. The player's origin is at its feet,
// as in the house.
const char* kScene = R"({"objects": [
  {"name": "Floor", "tag": "golv", "position": [0, -0.5, 3], "components": [{"type": "BoxCollider", "size": [10, 1, 6]}]},
  {"name": "Gravel", "tag": "grus", "position": [0, -0.5, 9], "components": [{"type": "BoxCollider", "size": [10, 1, 6]}]},
  {"name": "Pond", "tag": "water", "position": [0, -0.5, 15], "components": [{"type": "BoxCollider", "size": [10, 1, 6]}]},
  {"name": "Player", "tag": "Player", "position": [0, 0.05, 0.5], "components": [
     {"type": "CharacterController", "height": 2.76, "radius": 0.35, "center": [0, 1.38, 0]},
     {"type": "FPSControllerNEW", "forwardSpeed": 5, "backwardSpeed": 4, "sidestepSpeed": 5,
      "footstepScriptHolder": "Player/Body/Head/Main Camera", "headBobAnimHolder": "Player/Body/Head/Main Camera",
      "cameraPivot": "Player/Body/Head", "checkGround": "Player/checkGround"}],
   "children": [
     {"name": "checkGround", "position": [0, 0.1, 0]},
     {"name": "Body", "position": [0, 1.38, 0], "children": [
       {"name": "Head", "position": [0, 0.786, 0], "children": [
         {"name": "Main Camera", "components": [
           {"type": "AudioSource"},
           {"type": "Animation", "clips": ["HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3", "playerHurt"]},
           {"type": "Footsteps", "headBob": "Player/Body/Head/Main Camera", "footstepConcrete": ["floor"],
            "footstepConcreteSticky": ["sticky"], "footstepGrus": ["gravel"], "footstepWater": ["water"]}]}]}]}]},
  {"name": "Controls", "components": [{"type": "InputController", "footstepScriptHolder": "Player/Body/Head/Main Camera"}]}
]})";

// The strips with the player on them, its step sounds and its head-bob clips.
void load(testing_support::TestWorld& t) {
    game_test::addSounds(t, {"floor", "sticky", "gravel", "water"}, 0.2f);
    for (const char* bob : {"HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3"})
        game_test::addClip(t, bob, 0.8f, engine::WrapMode::Loop, {{0.2f, "step"}, {0.6f, "step"}});
    game_test::addClip(t, "playerHurt", 0.6f, engine::WrapMode::Once);
    auto errors = t.load(kScene);
    ASSERT_TRUE(errors.empty()) << errors[0];
}

}  // namespace

TEST(WalkOverSurfaces, EachStepSoundsTheSurfaceUnderTheFeet) {
    testing_support::TestWorld t;
    ASSERT_NO_FATAL_FAILURE(load(t));
    engine::Transform& body = t.find("Player")->transform();
    auto sounded = [&](const char* clip) { return recorder(t).count(Kind::Start, clip); };

    t.step(10, 0.02f);
    EXPECT_EQ(recorder(t).count(Kind::Start), 0u);  // standing still: no bob, no steps

    // Full forward: 5 m/s, the bob at full pace; across the three strips in about 3.5 s.
    t.world->input().setSourceAxis("Vertical", 1);
    size_t floorSteps = 0, gravelSteps = 0;
    for (int i = 0; i < 200 && body.position().z < 17; ++i) {
        t.step(1, 0.02f);
        float z = body.position().z;
        if (z < 5.5f) floorSteps = sounded("floor");
        if (z < 11.5f) gravelSteps = sounded("gravel");
    }
    EXPECT_GT(body.position().z, 16.0f);
    EXPECT_GE(floorSteps, 2u);
    EXPECT_GE(gravelSteps, 2u);
    EXPECT_GE(sounded("water"), 2u);
    EXPECT_EQ(sounded("sticky"), 0u);

    // Let go of the stick: the bob stops and no more steps sound.
    t.world->input().setSourceAxis("Vertical", 0);
    t.step(5, 0.02f);
    size_t total = recorder(t).count(Kind::Start);
    t.step(100, 0.02f);
    EXPECT_EQ(recorder(t).count(Kind::Start), total);
}

// While the game stands still (the pause menu's time scale 0), the stick changes nothing: a
// walker's head-bob neither starts nor stops until time runs again.
TEST(WalkOverSurfaces, WhilePausedTheStickNeitherStartsNorStopsTheWalk) {
    testing_support::TestWorld t;
    ASSERT_NO_FATAL_FAILURE(load(t));
    auto* bob = t.world->findPath("Player/Body/Head/Main Camera")->getComponent<engine::Animation>();
    auto& in = t.world->input();

    t.step(5, 0.02f);
    t.world->setTimeScale(0);
    in.setSourceAxis("Vertical", 1);  // pushed while paused
    t.step(10, 0.02f);
    EXPECT_FALSE(bob->isPlaying("HeadBobAnimation")) << "the walk started while time stood still";
    t.world->setTimeScale(1);
    t.step(10, 0.02f);
    ASSERT_TRUE(bob->isPlaying("HeadBobAnimation"));

    t.world->setTimeScale(0);
    in.setSourceAxis("Vertical", 0);  // let go while paused
    t.step(10, 0.02f);
    EXPECT_TRUE(bob->isPlaying("HeadBobAnimation")) << "the walk stopped while time stood still";
    t.world->setTimeScale(1);
    t.step(10, 0.02f);
    EXPECT_FALSE(bob->isPlaying("HeadBobAnimation"));
}

TEST(WalkOverSurfaces, ACarpetedFloorIsAFloorWithStepsOfItsOwn) {
    // The pond becomes a carpeted floor: tagged as a floor, its material the carpet's. Walked
    // from gravel onto it, its steps are the carpet's; the bare floor keeps the floor's; in the
    // nightmare both are sticky.
    std::string scene = kScene;
    auto swap = [&](const std::string& from, const std::string& to) {
        scene.replace(scene.find(from), from.size(), to);
    };
    swap(
        R"({"name": "Pond", "tag": "water", "position": [0, -0.5, 15], "components": [{"type": "BoxCollider", "size": [10, 1, 6]}]})",
        R"({"name": "Rug", "tag": "golv", "position": [0, -0.5, 15], "components": [{"type": "BoxCollider", "size": [10, 1, 6]},
             {"type": "MeshRenderer", "materials": ["rug"]}]})");
    swap(R"("footstepWater": ["water"]})",
         R"("footstepWater": ["water"], "footstepCarpet": ["carpet"], "carpetMaterial": "rug"})");
    for (int nightmare : {0, 1}) {
        SCOPED_TRACE(nightmare);
        testing_support::TestWorld t;
        game_test::addSounds(t, {"floor", "sticky", "gravel", "water", "carpet"}, 0.2f);
        auto rug = std::make_shared<engine::Material>();
        rug->name = "rug";
        t.assets.put<engine::Material>("rug", rug);
        for (const char* bob : {"HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3"})
            game_test::addClip(t, bob, 0.8f, engine::WrapMode::Loop, {{0.2f, "step"}, {0.6f, "step"}});
        game_test::addClip(t, "playerHurt", 0.6f, engine::WrapMode::Once);
        t.world->settings().setInt("NightMareOnOff", nightmare);
        auto errors = t.load(scene);
        ASSERT_TRUE(errors.empty()) << errors[0];
        engine::Transform& body = t.find("Player")->transform();
        auto sounded = [&](const char* clip) { return recorder(t).count(Kind::Start, clip); };
        t.world->input().setSourceAxis("Vertical", 1);
        size_t floorBeforeRug = 0;
        for (int i = 0; i < 200 && body.position().z < 17; ++i) {
            t.step(1, 0.02f);
            if (body.position().z < 12.5f) floorBeforeRug = sounded("floor");
        }
        ASSERT_GT(body.position().z, 16.0f);
        EXPECT_GE(sounded("gravel"), 2u);
        if (nightmare) {
            EXPECT_GE(sounded("sticky"), 4u) << "the floor's and the rug's steps";
            EXPECT_EQ(sounded("floor") + sounded("carpet"), 0u);
        } else {
            EXPECT_GE(sounded("floor"), 2u);
            EXPECT_GE(sounded("carpet"), 2u);
            EXPECT_EQ(sounded("floor"), floorBeforeRug) << "the rug sounds as bare floor";
            EXPECT_EQ(sounded("sticky"), 0u);
        }
    }
}
