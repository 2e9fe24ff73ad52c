#include "game/player/Footsteps.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animation.h"
#include "engine/services/settings.h"
#include "game/media_fixture.h"

using game::Footsteps;
using game_test::started;

namespace {

// The camera with its steps, its source and the head-bob: every 0.5 s loop has two foot-falls.
const char* kCamera = R"({"objects": [{"name": "Main Camera", "components": [
  {"type": "AudioSource"},
  {"type": "Animation", "clips": ["HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3", "playerHurt"]},
  {"type": "Footsteps", "headBob": "Main Camera",
   "footstepConcrete": ["floor1", "floor2"], "footstepConcreteSticky": ["sticky1"],
   "footstepGrus": ["gravel1"], "footstepWater": ["water1"]}]}]})";

struct CameraWorld : testing_support::TestWorld {
    Footsteps* steps = nullptr;
    engine::Animation* anim = nullptr;
    CameraWorld() {
        game_test::addSounds(*this, {"floor1", "floor2", "sticky1", "gravel1", "water1"});
        for (const char* bob : {"HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3"})
            game_test::addClip(*this, bob, 0.5f, engine::WrapMode::Loop, {{0.1f, "step"}, {0.35f, "step"}});
        game_test::addClip(*this, "playerHurt", 1.0f, engine::WrapMode::Once);
        auto errors = load(kCamera);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
        steps = find("Main Camera")->getComponent<Footsteps>();
        anim = find("Main Camera")->getComponent<engine::Animation>();
        step();
    }
};

}  // namespace

TEST(Footsteps, StepsFollowTheHeadBobWithTheSoundOfTheSurface) {
    struct Case {
        bool grus, water;
        int nightmare;  // the stored "NightMareOnOff"
        const char* clip;
    };
    const Case cases[] = {
        {true, true, 1, "gravel1"},  // gravel goes before water and before the nightmare choice
        {false, true, 1, "water1"}, {false, false, 1, "sticky1"},
        {false, false, 0, ""},  // concrete: one of floor1, floor2
        {false, false, 2, ""},  // only 1 means nightmare
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grus << c.water << c.nightmare);
        CameraWorld w;
        w.world->settings().setInt("NightMareOnOff", c.nightmare);
        w.steps->walkGrus = c.grus;
        w.steps->walkWater = c.water;
        w.steps->walk();
        EXPECT_TRUE(w.anim->isPlaying("HeadBobAnimation"));
        w.stepSeconds(1.0f);
        // Two loops of the bob: four foot-falls, four step sounds.
        EXPECT_EQ(started(w), 4u);
        if (*c.clip)
            EXPECT_EQ(started(w, c.clip), 4u);
        else
            EXPECT_EQ(started(w, "floor1") + started(w, "floor2"), 4u);
    }
}

TEST(Footsteps, NightmareSettingIsReadAtEveryStep) {
    CameraWorld w;
    w.steps->step();
    w.world->settings().setInt("NightMareOnOff", 1);
    w.steps->step();
    EXPECT_EQ(started(w, "floor1") + started(w, "floor2"), 1u);
    EXPECT_EQ(started(w, "sticky1"), 1u);
}

TEST(Footsteps, WalkPlaysTheDaysClipUnlessHurtAndStopwalkStopsBoth) {
    struct Case {
        bool day2, day3;
        const char* clip;
    };
    const Case cases[] = {{false, false, "HeadBobAnimation"},
                          {true, false, "HeadBobAnimation2"},
                          {true, true, "HeadBobAnimation2"},
                          {false, true, "HeadBobAnimation3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        CameraWorld w;
        w.steps->day2 = c.day2;
        w.steps->day3 = c.day3;
        w.steps->walk();
        EXPECT_TRUE(w.anim->isPlaying(c.clip));
        // Not walking: the next walk stops the bob, and steps play nothing.
        w.steps->isWalking = false;
        w.steps->walk();
        EXPECT_FALSE(w.anim->isPlaying(c.clip));
        w.steps->step();
        EXPECT_EQ(started(w), 0u);
    }

    // While the hurt clip plays, walk neither starts nor stops the bob; stopwalk still stops
    // the bob and the source, a step sound in progress included.
    CameraWorld w;
    w.steps->step();
    w.anim->play("playerHurt");
    w.steps->walk();
    EXPECT_FALSE(w.anim->isPlaying("HeadBobAnimation"));
    w.steps->stopwalk();
    EXPECT_FALSE(w.find("Main Camera")->getComponent<engine::AudioSource>()->isPlaying());
}

TEST(Footsteps, OneClipAlwaysPlaysThatClipAndAnEmptyListNothing) {
    CameraWorld w;
    w.steps->walkWater = true;
    for (int i = 0; i < 5; ++i) w.steps->step();
    EXPECT_EQ(started(w, "water1"), 5u);
    w.steps->walkWater = false;
    w.steps->footstepConcrete.clear();
    w.steps->step();
    EXPECT_EQ(started(w), 5u);
}
