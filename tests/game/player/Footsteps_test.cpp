#include <gtest/gtest.h>

#include <string>

#include "game/player/Footsteps.h"
#include "support/test_world.h"

using game::Footsteps;

namespace {
const char* kCamera = R"({"objects": [{"name": "Main Camera", "components": [{"type": "Footsteps",
  "footstepConcrete": ["floor1", "floor2"], "footstepConcreteSticky": ["sticky1"],
  "footstepGrus": ["gravel1"], "footstepWater": ["water1"]}]}]})";
}

TEST(Footsteps, StepClipsBySurfaceThenNightmare) {
    struct Case {
        bool grus, water;
        int nightmare;  // the stored "NightMareOnOff"
        const char* first;
    };
    const Case cases[] = {
        {true, true, 1, "gravel1"},   // gravel goes before water and before the nightmare choice
        {true, false, 0, "gravel1"},
        {false, true, 1, "water1"},
        {false, false, 1, "sticky1"},
        {false, false, 0, "floor1"},
        {false, false, 2, "floor1"},  // only 1 means on
    };
    testing_support::TestWorld t;
    ASSERT_TRUE(t.load(kCamera).empty());
    Footsteps* f = t.find("Main Camera")->getComponent<Footsteps>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grus << c.water << c.nightmare);
        f->walkGrus = c.grus;
        f->walkWater = c.water;
        // Written between two steps, it is seen by the next one: the setting is read at use.
        t.world->settings().setInt("NightMareOnOff", c.nightmare);
        ASSERT_FALSE(f->stepClips().empty());
        EXPECT_EQ(f->stepClips().front(), c.first);
    }
}

TEST(Footsteps, HeadBobClipOfTheDay) {
    EXPECT_EQ(Footsteps::headBobClip(false, false), "HeadBobAnimation");
    EXPECT_EQ(Footsteps::headBobClip(true, false), "HeadBobAnimation2");
    EXPECT_EQ(Footsteps::headBobClip(true, true), "HeadBobAnimation2");
    EXPECT_EQ(Footsteps::headBobClip(false, true), "HeadBobAnimation3");
}

TEST(Footsteps, AnEmptyListPlaysNothingAndDoesNotFail) {
    testing_support::TestWorld t;
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "Main Camera", "components": [{"type": "Footsteps"}]}]})").empty());
    Footsteps* f = t.find("Main Camera")->getComponent<Footsteps>();
    f->step();
    f->walkGrus = true;
    f->step();
    SUCCEED();
}
