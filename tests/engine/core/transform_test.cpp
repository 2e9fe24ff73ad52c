// Axes, Euler angles and parenting.

#include <gtest/gtest.h>

#include "support/test_world.h"

using namespace engine;

namespace {
// Compares each component by absolute difference. A failure is reported at these lines, not at the
// caller's.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
// The shorter way round the circle: 359 and 1 differ by 358, and 360 - 358 gives 2. fmod first
// removes whole turns.
float angleDiff(float a, float b) {
    float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360.0f - d);
}
}  // namespace

TEST(Transform, YawOfNinetyTurnsForwardIntoRight) {
    expectNear(quatFromEuler({0, 90, 0}) * kForward, kRight);
    expectNear(quatFromEuler({90, 0, 0}) * kForward, Vec3(0, -1, 0));  // pitch down
}

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vec3 in;
    } cases[] = {{{0, -90, 0}}, {{10, 20, 30}}, {{-30, 370, -10}}, {{45, 180, 0}}, {{0, 0, 0}}, {{80, 45, 10}}};
    for (auto& c : cases) {
        // The triple read back may differ from the one put in, as 370 must come back below 360, so
        // the rotations are compared instead.
        Vec3 e = eulerFromQuat(quatFromEuler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        // Same rotation, whichever triple represents it.
        Quat a = quatFromEuler(c.in), b = quatFromEuler(e);
        // q and -q are the same rotation, so a dot product of -1 is as good as 1.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << c.in.x << "," << c.in.y << "," << c.in.z;
    }
    EXPECT_NEAR(angleDiff(eulerFromQuat(quatFromEuler({0, -90, 0})).y, 270), 0, 1e-3f);
}

TEST(Transform, ParentingKeepsOrComposesThePose) {
    World w;
    GameObject* parent = w.createObject("P");
    GameObject* child = w.createObject("C");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    child->transform().setPosition({0, 0, 1});
    // With true the world pose is kept, so the child stays at (0, 0, 1) although its parent is
    // moved and turned.
    child->transform().setParent(&parent->transform(), true);
    expectNear(child->transform().position(), {0, 0, 1});
    expectNear(parent->transform().forward(), kRight);
    child->transform().setLocalPosition({0, 0, 1});  // one metre along the parent's forward
    // The parent's yaw of 90 turns local (0, 0, 1) into (1, 0, 0), and adding its position (10, 0,
    // 0) gives (11, 0, 0).
    expectNear(child->transform().position(), {11, 0, 0});
    child->transform().detach();
    expectNear(child->transform().position(), {11, 0, 0});
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(Transform, LookAtRotateAndTranslate) {
    World w;
    Transform& t = w.createObject("T")->transform();
    t.lookAt({5, 0, 0});
    expectNear(t.forward(), kRight);
    // A quarter turn about the world's up, on top of facing right, leaves it facing backwards.
    t.rotate(kUp, 90, Space::World);
    expectNear(t.forward(), Vec3(0, 0, -1));
    t.translate({0, 0, 2});  // along its own forward
    expectNear(t.position(), {0, 0, -2});
    // Only the increase matters, not the number itself.
    uint64_t v = t.version();
    t.setPosition({1, 1, 1});
    EXPECT_GT(t.version(), v);
}
