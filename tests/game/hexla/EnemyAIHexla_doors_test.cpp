// Her door ray: a closed door on her way is opened by its clip, a locked one given up.

#include "tests/game/hexla/hexla_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_test;

namespace {
HexlaWorld doorWorld(const char* tag) {
    json clips = {"InnerdoorOpen_d2", "InnerdoorLocked_d2", "InnerdoorOpen_d3"};
    return HexlaWorld(
        json::object(),
        json::array({{{"name", "Door"},
                      {"tag", tag},
                      {"position", {20, 1.2, 21.5}},
                      {"components",
                       {comp("BoxCollider", {{"size", {1, 2.4, 0.1}}}), comp("Animation", {{"clips", clips}})}}}}));
}
}  // namespace

TEST(HexlaDoors, AClosedDoorIsOpenedAfterTwoSeconds) {
    HexlaWorld h = doorWorld("innerdoorClosed");
    if (!h.hasPhysics()) GTEST_SKIP() << "no physics in this build";
    h.agent->isStopped = true;  // she stands facing the door
    h.wake();
    auto* door = h.t.find("Door")->getComponent<engine::Animation>();
    EXPECT_TRUE(testing_support::field<bool>(*h.ai, "hexlaSeeDoor"));
    EXPECT_FLOAT_EQ(h.agent->speed, 0);
    h.seconds(1.9f);
    EXPECT_FALSE(door->isPlaying("InnerdoorOpen_d2"));
    h.seconds(0.2f);
    EXPECT_TRUE(door->isPlaying("InnerdoorOpen_d2"));
    // The door's own component re-tags it as it swings; without one she waits at it again.
    EXPECT_LT(testing_support::field<float>(*h.ai, "seeClosedDoorTimer"), 0.2f);
}

TEST(HexlaDoors, ALockedDoorIsRattledTriedAndGivenUp) {
    HexlaWorld h = doorWorld("innerdoorLocked");
    if (!h.hasPhysics()) GTEST_SKIP() << "no physics in this build";
    h.agent->isStopped = true;
    h.wake();
    auto* door = h.t.find("Door")->getComponent<engine::Animation>();
    EXPECT_TRUE(testing_support::field<bool>(*h.ai, "hexlaSeeLockedDoor"));
    EXPECT_TRUE(door->isPlaying("InnerdoorLocked_d2"));
    h.seconds(4.1f);
    EXPECT_TRUE(door->isPlaying("InnerdoorOpen_d3"));
    EXPECT_FALSE(testing_support::field<bool>(*h.ai, "stopSeeLockedDoor"));
    h.seconds(6);
    EXPECT_TRUE(testing_support::field<bool>(*h.ai, "stopSeeLockedDoor"));
    EXPECT_FALSE(testing_support::field<bool>(*h.ai, "hexlaSeeLockedDoor"));
    EXPECT_EQ(testing_support::field<float>(*h.ai, "seeClosedDoorTimer"), 0);
    h.seconds(2);
    EXPECT_FALSE(testing_support::field<bool>(*h.ai, "hexlaSeeLockedDoor"));  // she keeps off locked doors now

    // In Practice her door ray is off.
    HexlaWorld p = doorWorld("innerdoorClosed");
    p.settings("DiffData", 4);
    p.agent->isStopped = true;
    p.wake();
    p.seconds(3);
    EXPECT_FALSE(testing_support::field<bool>(*p.ai, "hexlaSeeDoor"));
}
