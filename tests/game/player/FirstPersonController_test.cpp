#include "game/player/FirstPersonController.h"

#include <gtest/gtest.h>

#include <optional>

using game::FirstPersonController;

TEST(FirstPersonController, MovementBands) {
    struct Case {
        bool crouched;  // crouched speeds 1/1/1 and playerCrouch, else standing 5/4/5
        float v, h;
        std::optional<float> scale, clip;
    };
    const Case cases[] = {
        {false, 1.0f, 0, 5.0f, 1.0f},      // full forward
        {false, 0.8f, 0, 4.0f, 1.0f},      // lower edge of the fast band
        {false, 0.5f, 0, 2.5f, 0.7f},      // middle band
        {false, 0.4f, 0, 2.0f, 0.7f},      // its lower edge
        {false, 0.2f, 0, 1.0f, 0.6f},      // slow band
        {false, -0.2f, 0, 1.0f, 0.6f},     // a small backward push goes at forwardSpeed x a
        {false, -0.3f, 0, 1.2f, 0.6f},     // the gap between the bands goes backward
        {false, -1.0f, 0, 4.0f, 0.6f},     // full backward
        {false, 0, 1.0f, 5.0f, 0.7f},      // sideways
        {false, 0.3f, -0.6f, 3.0f, 0.7f},  // sideways wins when |h| > |v|
        {false, 0.5f, 0.5f, {}, {}},       // the diagonal: unscaled, clip speed left as it was
        {false, 0, 0, {}, {}},             // standing still
        {true, 1.0f, 0, 1.0f, 0.6f},       // crouched, full forward
        {true, 0.5f, 0, 0.5f, 0.6f},
        {true, 0.2f, 0, 0.2f, 0.6f},
        {true, -1.0f, 0, 1.0f, 0.6f},
        {true, 0, 1.0f, 1.0f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "crouched " << c.crouched << " v " << c.v << " h " << c.h);
        FirstPersonController fps;
        fps.forwardSpeed = c.crouched ? 1 : 5;
        fps.backwardSpeed = c.crouched ? 1 : 4;
        fps.sidestepSpeed = c.crouched ? 1 : 5;
        fps.playerCrouch = c.crouched;
        auto b = fps.band(c.v, c.h);
        ASSERT_EQ(b.scale.has_value(), c.scale.has_value());
        if (c.scale) {
            EXPECT_NEAR(*b.scale, *c.scale, 1e-5f);
        }
        ASSERT_EQ(b.clipSpeed.has_value(), c.clip.has_value());
        if (c.clip) {
            EXPECT_FLOAT_EQ(*b.clipSpeed, *c.clip);
        }
    }
}

TEST(FirstPersonController, TiltLook) {
    struct Case {
        engine::Vec3 a;  // acceleration in g
        engine::Vec2 look;
    };
    const Case cases[] = {
        {{-0.8f, 0, -0.6f}, {0, 0.5f}},             // tipped far: pitch up, no yaw
        {{-0.5f, 0.05f, -0.6f}, {0, 0}},            // between the pitch limits and inside the yaw dead zone
        {{-0.2f, 0, -0.9f}, {0, -0.5f}},            // tipped little: pitch down
        {{-0.8f, 0, 0.6f}, {0, 0}},                 // face down: no pitch
        {{0.8f, 0, -0.6f}, {0, 0}},                 // the other way round: no pitch
        {{-0.5f, 0.55f, -0.6f}, {-0.5f, 0}},        // yaw from sideways tilt
        {{-0.5f, -0.1f, -0.6f}, {0.2f / 0.9f, 0}},  // the yaw formula is not symmetric, as drawn
    };
    FirstPersonController fps;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x << ", " << c.a.y << ", " << c.a.z);
        engine::Vec2 l = fps.tiltLook(c.a);
        EXPECT_NEAR(l.x, c.look.x, 1e-5f);
        EXPECT_NEAR(l.y, c.look.y, 1e-5f);
    }
}
