// Touches, taps, keys and axes as the frame samples them.

#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

// Events gather between frames, and beginFrame turns them into the phases that touches() shows.
// Its argument is the time in seconds.
TEST(Input, TouchPhasesAcrossFrames) {
    Input in;
    in.touchDown(3, {100, 50});
    in.beginFrame(0.0);
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(in.touches()[0].fingerId, 3);
    // No event came for the finger since the last frame, so a held touch reads as Stationary.
    in.beginFrame(0.016);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    in.touchMove(3, {110, 50});
    in.beginFrame(0.033);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.touches()[0].deltaPosition, Vec2(10, 0));
    in.touchUp(3, {110, 50});
    in.beginFrame(0.05);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    // Ended is shown for exactly one frame, after which the touch is gone from the list.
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
    // Both events were in before the first frame. The lift is held back for this one, so a reader
    // that looks once per frame misses neither phase.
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
    // The lift is sampled at 0.05, so a gap of 0.2 puts the second touch at 0.25 and it counts as
    // tap 2. A gap of 0.5, or a spot 290 away, starts again at 1. The second touch uses another
    // finger id, so the count does not depend on the finger.
    for (auto& c : cases) {
        Input in;
        in.touchDown(0, {10, 10});
        in.beginFrame(0.0);
        in.touchUp(0, {10, 10});
        in.beginFrame(0.05);
        // Lets the ended touch leave the list, so the second one is at index 0.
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
    // key() stays true while the key is held; keyDown() and backKeyDown() last a single frame.
    EXPECT_TRUE(in.key("w"));
    EXPECT_EQ(in.axis("Horizontal"), 0);
    in.setAxis("Horizontal", 2);
    EXPECT_EQ(in.axis("Horizontal"), 1);  // clamped
    in.setSourceAxis("Horizontal", -0.5f);
    // The source's value replaces the 1 left by setAxis; adding them would give 0.5.
    EXPECT_EQ(in.axis("Horizontal"), -0.5f);
}

// Whatever a source feeds, components read finite values within the screen and the sensors.
TEST(Input, HostileFeedsReachComponentsFiniteAndOnScreen) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // Finite in itself, but -huge minus huge overflows to infinity, which is how a drag between
    // two finite points can yield a bad delta.
    const float huge = std::numeric_limits<float>::max();
    struct Case {
        const char* what;
        Vec2 down, move;
    };
    const Case cases[] = {
        {"a drag whose delta overflows", {huge, 10}, {-huge, 10}},
        {"a move to infinity", {100, 100}, {inf, -inf}},
        {"a move to NaN", {100, 100}, {nan, 5}},
        {"a touch that begins at NaN", {nan, nan}, {200, 200}},
        {"far off the screen", {-1e9f, 1e9f}, {1e9f, -1e9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Input in;
        in.touchDown(0, c.down);
        in.beginFrame(0.0);
        in.touchMove(0, c.move);
        in.beginFrame(0.1);
        in.touchUp(0, {nan, nan});
        in.beginFrame(0.2);
        for (const Touch& t : in.touches()) {
            EXPECT_TRUE(std::isfinite(t.position.x) && std::isfinite(t.position.y));
            EXPECT_GE(t.position.x, 0);
            EXPECT_LE(t.position.x, in.screenWidth());
            EXPECT_GE(t.position.y, 0);
            EXPECT_LE(t.position.y, in.screenHeight());
            // A delta between two points on the screen cannot exceed the screen's own size.
            EXPECT_LE(std::abs(t.deltaPosition.x), static_cast<float>(in.screenWidth()));
            EXPECT_LE(std::abs(t.deltaPosition.y), static_cast<float>(in.screenHeight()));
        }
        // The lift at NaN still lifts the finger.
        in.beginFrame(0.3);
        EXPECT_EQ(in.touchCount(), 0);
    }
    Input in;
    in.setAcceleration({0.1f, 0, -1});
    // A reading with a NaN in it is dropped and the last good one stands, as the check below
    // expects.
    in.setAcceleration({nan, 0, 0});
    in.setSourceAxis("Vertical", 0.5f);
    in.setSourceAxis("Vertical", nan);
    // Infinity reads as 0, whereas a finite value out of range, such as 2, is clamped to 1.
    in.setAxis("Horizontal", inf);
    // A size that is not positive is ignored, so the width remains 1280.
    in.setScreenSize(0, -5);
    in.beginFrame(0.0);
    EXPECT_EQ(in.acceleration(), Vec3(0.1f, 0, -1));
    EXPECT_EQ(in.axis("Vertical"), 0.5f);
    EXPECT_EQ(in.axis("Horizontal"), 0.0f);
    EXPECT_EQ(in.screenWidth(), 1280);
    in.setAcceleration({huge, -huge, 3});
    in.movePointer({huge, -huge});
    // Two huge moves would sum to infinity in x, and the NaN would spoil the y gathered so far.
    // Both must still end at the limits.
    in.movePointer({huge, nan});
    in.beginFrame(0.1);
    EXPECT_EQ(in.acceleration(), Vec3(Input::kMaxTilt, -Input::kMaxTilt, 3));
    EXPECT_EQ(in.pointerMotion(), Vec2(Input::kMaxPointerMotion, -Input::kMaxPointerMotion));
}

TEST(Input, PointerMotionIsTheSumOfAFramesMovesAndLastsThatFrame) {
    Input in;
    in.movePointer({30, -4});
    in.movePointer({-10, 9});
    // Moves only gather until beginFrame publishes their sum: 30 - 10 = 20 and -4 + 9 = 5.
    EXPECT_EQ(in.pointerMotion(), Vec2(0)) << "not before the frame samples it";
    in.beginFrame(0.0);
    EXPECT_EQ(in.pointerMotion(), Vec2(20, 5));
    EXPECT_EQ(in.touchCount(), 0) << "it is no touch";
    // The sum starts afresh each frame, so one without moves reads zero instead of repeating the
    // last motion.
    in.beginFrame(0.016);
    EXPECT_EQ(in.pointerMotion(), Vec2(0));
}
