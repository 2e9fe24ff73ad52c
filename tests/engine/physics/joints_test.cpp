// Ball joints: the swing cone and the twist range hold a body where a ragdoll's shoulder or neck
// would, a free one is a plain ball and socket, and switching a joint off frees the body.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "physics_fixture.h"

namespace {

using namespace engine;
using namespace physics_test;
using testing_support::TestWorld;

// A bar 1 m long hanging from a ball joint at its top, at (0, 5, 0); the cone's axis points down
// the bar. Turning about `swingAxis` (+z) swings it along x, turning about the third axis
// (axis × swingAxis = -x) swings it along z.
struct Pendulum {
    TestWorld t;
    GameObject* bar = nullptr;
    RigidBody* rb = nullptr;
    BallJoint* joint = nullptr;
    explicit Pendulum(bool gravity = true) {
        bar = box(*t.world, "Bar", {0, 4.5f, 0}, {0.2f, 1, 0.2f});
        rb = bar->addComponent<RigidBody>();
        rb->useGravity = gravity;
        joint = bar->addComponent<BallJoint>();
        joint->anchor = {0, 0.5f, 0};
        joint->axis = {0, -1, 0};
        joint->swingAxis = {0, 0, 1};
    }
    // The bar's angle from hanging straight down, degrees.
    float swing() const {
        Vec3 down = bar->transform().rotation() * Vec3(0, -1, 0);
        return std::acos(std::clamp(glm::dot(down, Vec3(0, -1, 0)), -1.0f, 1.0f)) * kRad2Deg;
    }
    // Its turn about its own length, degrees, positive as a turn about the joint's axis (down).
    float twist() const {
        Quat q = bar->transform().rotation();
        float along = glm::dot(Vec3(q.x, q.y, q.z), Vec3(0, -1, 0));
        return 2 * std::atan2(along, q.w) * kRad2Deg;
    }
    Vec3 anchorNow() const { return bar->transform().transformPoint(joint->anchor); }
    // How far the joint's anchor has left the point it holds.
    float anchorDrift(Vec3 held = Vec3(0, 5, 0)) const { return glm::length(anchorNow() - held); }
};

TEST(BallJoints, TheSwingConeStopsTheBarAtEachOfItsTwoLimits) {
    struct Case {
        float swing1, swing2;
        Vec3 push;  // velocity given to the bar's centre, m/s
        float lowest, highest;
    };
    // Unheld, each push swings the bar past 75 degrees. A limit is eased in over its last fifth, so
    // the bar stops between four fifths of it and a few degrees past it.
    const Case cases[] = {
        {30, 30, {4, 0, 0}, 24, 36},  {30, 60, {4, 0, 0}, 24, 36},   {30, 60, {0, 0, 4}, 48, 66},
        {60, 30, {0, 0, 4}, 24, 36},  {180, 30, {4, 0, 0}, 75, 181}, {180, 180, {0, 0, 4}, 75, 181},
        {10, 10, {-4, 0, -4}, 8, 16},
    };
    for (const Case& c : cases) {
        Pendulum p;
        p.joint->swing1Limit = c.swing1;
        p.joint->swing2Limit = c.swing2;
        p.joint->lowTwistLimit = -180;
        p.joint->highTwistLimit = 180;
        steps(p.t, 1);
        ASSERT_TRUE(p.joint->isHolding());
        p.rb->setVelocity(c.push);
        // Turning about the pivot: the centre lies 0.5 m below it.
        p.rb->setAngularVelocity(glm::cross(Vec3(0, 1, 0), c.push) / 0.5f * -1.0f);
        float most = 0, drift = 0;
        for (int i = 0; i < 100; ++i) {
            steps(p.t, 1);
            most = std::max(most, p.swing());
            drift = std::max(drift, p.anchorDrift());
        }
        std::string what = "swing1 " + std::to_string(c.swing1) + ", swing2 " + std::to_string(c.swing2) + ", push " +
                           std::to_string(c.push.x) + " " + std::to_string(c.push.z);
        EXPECT_GE(most, c.lowest) << what;
        EXPECT_LE(most, c.highest) << what;
        EXPECT_LT(drift, 0.05f) << what << ": the top stays at the pivot";
    }
}

TEST(BallJoints, TheTwistStaysWithinItsRangeEitherWay) {
    struct Case {
        float low, high;
        float spin;  // about the joint's axis, radians per second
        float expected;
        float tolerance;
    };
    const Case cases[] = {
        {-10, 40, 6, 40, 5},
        {-10, 40, -6, -10, 5},
        {-60, 5, 6, 5, 5},
        {-60, 5, -6, -60, 5},
        // Both limits out of order are read as the range they span.
        {40, -10, 6, 40, 5},
    };
    for (const Case& c : cases) {
        Pendulum p(false);
        p.joint->swing1Limit = p.joint->swing2Limit = 20;
        p.joint->lowTwistLimit = c.low;
        p.joint->highTwistLimit = c.high;
        steps(p.t, 1);
        p.rb->setAngularVelocity(Vec3(0, -1, 0) * c.spin);
        float lowest = 0, highest = 0;
        for (int i = 0; i < 60; ++i) {
            steps(p.t, 1);
            lowest = std::min(lowest, p.twist());
            highest = std::max(highest, p.twist());
        }
        float reached = c.spin > 0 ? highest : lowest;
        EXPECT_NEAR(reached, c.expected, c.tolerance) << "range " << c.low << " to " << c.high << ", spin " << c.spin;
    }
    // A rest pose outside the range is turned into it.
    {
        Pendulum p(false);
        p.joint->lowTwistLimit = 20;
        p.joint->highTwistLimit = 60;
        seconds(p.t, 1.0f);
        EXPECT_GT(p.twist(), 15.0f);
        EXPECT_LT(p.twist(), 65.0f);
    }
    // A full range leaves it free: the spin carries it round.
    Pendulum p(false);
    p.joint->lowTwistLimit = -180;
    p.joint->highTwistLimit = 180;
    steps(p.t, 1);
    p.rb->setAngularVelocity(Vec3(0, -3, 0));
    steps(p.t, 25);
    EXPECT_GT(p.twist(), 70.0f);
}

TEST(BallJoints, AFreeJointSwingsRoundAndSwitchingItOffDropsTheBar) {
    Pendulum p;
    p.joint->swing1Limit = p.joint->swing2Limit = 180;
    p.joint->lowTwistLimit = -180;
    p.joint->highTwistLimit = 180;
    p.rb->setVelocity({6, 0, 0});
    float most = 0;
    for (int i = 0; i < 60; ++i) {
        steps(p.t, 1);
        most = std::max(most, p.swing());
        EXPECT_LT(p.anchorDrift(), 0.05f);
    }
    EXPECT_GT(most, 120.0f) << "a ball and socket lets it swing over the top";
    EXPECT_EQ(physics(*p.t.world).jointCount(), 1u);
    p.joint->setEnabled(false);
    EXPECT_FALSE(p.joint->isHolding());
    seconds(p.t, 1.5f);
    EXPECT_LT(p.bar->transform().position().y, 0.0f) << "free, it falls";
    p.rb->setVelocity(Vec3(0));
    Vec3 held = p.anchorNow();
    p.joint->setEnabled(true);
    steps(p.t, 1);
    EXPECT_TRUE(p.joint->isHolding()) << "switched on again, it holds where the bar is now";
    seconds(p.t, 0.5f);
    EXPECT_LT(p.anchorDrift(held), 0.05f);
    p.t.world->destroy(p.joint);
    steps(p.t, 1);
    EXPECT_EQ(physics(*p.t.world).jointCount(), 0u);
}

// Between two bodies the joint holds each to the other where they were when it was made: a
// kinematic post carried along takes the bar with it.
TEST(BallJoints, HoldsTwoBodiesTogetherAtTheirRestPose) {
    TestWorld t;
    World& w = *t.world;
    GameObject* post = box(w, "Post", {0, 5, 0}, {0.3f, 0.3f, 0.3f});
    auto* postBody = post->addComponent<RigidBody>();
    postBody->setKinematic(true);
    GameObject* bar = box(w, "Bar", {0.2f, 4.3f, 0}, {0.2f, 1, 0.2f}, {0, 0, 20});
    bar->addComponent<RigidBody>();
    auto* joint = bar->addComponent<BallJoint>();
    joint->connectedBody = postBody;
    joint->anchor = {0, 0.5f, 0};
    joint->axis = {0, -1, 0};
    steps(t, 1);
    ASSERT_TRUE(joint->isHolding());
    Vec3 held = post->transform().inverseTransformPoint(bar->transform().transformPoint(joint->anchor));
    for (int i = 0; i < 100; ++i) {
        post->transform().setPosition({float(i) * 0.02f, 5, 0});
        steps(t, 1);
    }
    Vec3 now = post->transform().inverseTransformPoint(bar->transform().transformPoint(joint->anchor));
    EXPECT_LT(glm::length(now - held), 0.05f);
    EXPECT_GT(bar->transform().position().x, 1.5f) << "carried along with the post";
    w.destroy(post);
    steps(t, 1);
    EXPECT_FALSE(joint->isHolding()) << "its other body gone, it holds nothing";
}

TEST(BallJoints, FieldsLoadFromAScene) {
    TestWorld t;
    auto errors = t.load(R"({"objects": [
        {"name": "Upper", "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider"}]},
        {"name": "Lower", "position": [0, -1, 0], "components": [{"type": "Rigidbody"}, {"type": "BoxCollider"},
            {"type": "BallJoint", "connectedBody": "Upper", "anchor": [0, 0.5, 0], "axis": [0, -1, 0],
             "swingAxis": [1, 0, 0], "swing1Limit": 70, "swing2Limit": 15, "lowTwistLimit": -5, "highTwistLimit": 30}]}
    ]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    auto* j = t.find("Lower")->getComponent<BallJoint>();
    EXPECT_EQ(j->connectedBody.get(), t.find("Upper")->getComponent<RigidBody>());
    EXPECT_EQ(j->swingAxis, Vec3(1, 0, 0));
    EXPECT_EQ(j->swing1Limit, 70);
    EXPECT_EQ(j->swing2Limit, 15);
    EXPECT_EQ(j->lowTwistLimit, -5);
    EXPECT_EQ(j->highTwistLimit, 30);
    t.step(1, 0.02f);
    EXPECT_TRUE(j->isHolding());

    auto bad = t.load(R"({"objects": [{"name": "X", "components": [{"type": "BallJoint", "swing1Limit": 400}]}]})");
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_NE(bad[0].find("BallJoint.swing1Limit"), std::string::npos) << bad[0];
}

}  // namespace
