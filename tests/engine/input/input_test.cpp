// Touches, taps, keys and axes as the frame samples them.

#include <gtest/gtest.h>

#include "engine/input/input.h"

using namespace engine;

TEST(Input, TouchPhasesAcrossFrames) {
    Input in;
    in.touchDown(3, {100, 50});
    in.beginFrame(0.0);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(in.touches()[0].fingerId, 3);
    in.beginFrame(0.016);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    in.touchMove(3, {110, 50});
    in.beginFrame(0.033);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.touches()[0].deltaPosition, Vec2(10, 0));
    in.touchUp(3, {110, 50});
    in.beginFrame(0.05);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    in.beginFrame(0.066);
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, ATapWithinOneFrameStillBeginsThenEnds) {
    Input in;
    in.touchDown(0, {10, 10});
    in.touchUp(0, {10, 10});
    in.beginFrame(0.0);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    in.beginFrame(0.016);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
}

TEST(Input, TapCountsNearbyTapsInQuickSuccession) {
    struct Case {
        double gap;
        Vec2 second;
        int count;
    } cases[] = {{0.2, {10, 10}, 2}, {0.5, {10, 10}, 1}, {0.2, {300, 10}, 1}};
    for (auto& c : cases) {
        Input in;
        in.touchDown(0, {10, 10});
        in.beginFrame(0.0);
        in.touchUp(0, {10, 10});
        in.beginFrame(0.05);
        in.beginFrame(0.06);
        in.touchDown(1, c.second);
        in.beginFrame(0.05 + c.gap);
        ASSERT_EQ(in.touchCount(), 1);
        EXPECT_EQ(in.touches()[0].tapCount, c.count) << c.gap;
    }
}

TEST(Input, BackKeyKeysAndAxes) {
    Input in;
    in.pressBack();
    in.setKey("w", true);
    in.beginFrame(0);
    EXPECT_TRUE(in.backKeyDown());
    EXPECT_TRUE(in.keyDown("w"));
    EXPECT_TRUE(in.key("w"));
    in.beginFrame(0.1);
    EXPECT_FALSE(in.backKeyDown());
    EXPECT_FALSE(in.keyDown("w"));
    EXPECT_TRUE(in.key("w"));
    EXPECT_EQ(in.axis("Horizontal"), 0);
    in.setAxis("Horizontal", 2);
    EXPECT_EQ(in.axis("Horizontal"), 1);  // clamped
    in.setSourceAxis("Horizontal", -0.5f);
    EXPECT_EQ(in.axis("Horizontal"), -0.5f);
}
