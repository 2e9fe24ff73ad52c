#include <gtest/gtest.h>

#include <functional>

#include "physics_fixture.h"

using namespace physics_test;
using testing_support::TestWorld;

namespace {

struct WalkCase {
    const char* name;
    std::function<void(World&)> build;  // the floor is always there
    Vec3 direction;
    float seconds;
    std::function<void(GameObject& player, CharacterController& cc, Walker& walker)> check;
};

class ControllerWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(ControllerWalk, Moves) {
    const WalkCase& c = GetParam();
    TestWorld t;
    World& w = *t.world;
    floor(w);
    if (c.build) c.build(w);
    GameObject* p = player(w);
    auto* walker = p->addComponent<Walker>();
    steps(t, 5);  // settle
    walker->direction = c.direction;
    seconds(t, c.seconds);
    c.check(*p, *p->getComponent<CharacterController>(), *walker);
}

INSTANTIATE_TEST_SUITE_P(Table, ControllerWalk,
                         ::testing::Values(WalkCase{"Floor",
                                                    nullptr,
                                                    {0, 0, 1},
                                                    1.0f,
                                                    [](GameObject& p, CharacterController& cc, Walker&) {
                                                        EXPECT_NEAR(p.transform().position().z, 4.0f, 0.15f);
                                                        EXPECT_NEAR(p.transform().position().y, 1.08f, 0.02f);
                                                        EXPECT_TRUE(cc.isGrounded());
                                                        EXPECT_NEAR(cc.velocity().z, 4.0f, 1e-3f);
                                                        EXPECT_EQ(cc.velocity().y, 0.0f);
                                                    }},
                                           WalkCase{"Stair",
                                                    [](World& w) {
                                                        // Five steps of 0.2 m, 0.5 m deep, from z = 2.
                                                        for (int i = 0; i < 5; ++i)
                                                            box(w, "Step" + std::to_string(i),
                                                                {0, 0.1f * (i + 1), 2.25f + 0.5f * i + 2.0f},
                                                                {4, 0.2f * (i + 1), 4.5f});
                                                    },
                                                    {0, 0, 1},
                                                    1.6f,
                                                    [](GameObject& p, CharacterController& cc, Walker&) {
                                                        EXPECT_GT(p.transform().position().z, 5.0f);
                                                        EXPECT_NEAR(p.transform().position().y, 1.0f + 1.08f, 0.05f)
                                                            << "on top of the stair";
                                                        EXPECT_TRUE(cc.isGrounded());
                                                    }},
                                           WalkCase{"StepTooHigh",
                                                    [](World& w) {
                                                        box(w, "Ledge", {0, 0.25f, 4}, {4, 0.5f, 4});
                                                    },
                                                    {0, 0, 1},
                                                    1.5f,
                                                    [](GameObject& p, CharacterController& cc, Walker&) {
                                                        EXPECT_LT(p.transform().position().z, 1.55f);
                                                        EXPECT_NEAR(p.transform().position().y, 1.08f, 0.02f);
                                                        EXPECT_EQ(cc.velocity().z, 0.0f);
                                                    }},
                                           WalkCase{"GentleSlope",
                                                    [](World& w) {
                                                        box(w, "Ramp", {0, 0, 6}, {4, 0.2f, 10}, {-25, 0, 0});
                                                    },
                                                    {0, 0, 1},
                                                    2.0f,
                                                    [](GameObject& p, CharacterController& cc, Walker&) {
                                                        EXPECT_GT(p.transform().position().y, 1.9f) << "walked up";
                                                        EXPECT_GT(p.transform().position().z, 7.0f);
                                                        EXPECT_TRUE(cc.isGrounded());
                                                    }},
                                           WalkCase{"SteepSlope",
                                                    [](World& w) {
                                                        box(w, "Ramp", {0, 0, 6}, {4, 0.2f, 10}, {-60, 0, 0});
                                                    },
                                                    {0, 0, 1},
                                                    2.0f,
                                                    [](GameObject& p, CharacterController&, Walker&) {
                                                        EXPECT_LT(p.transform().position().y, 1.6f)
                                                            << "a slope over the limit is a wall";
                                                    }},
                                           WalkCase{"Wall",
                                                    [](World& w) {
                                                        box(w, "Wall", {0, 1.5f, 2.5f}, {10, 3, 1});
                                                    },
                                                    {0, 0, 1},
                                                    1.5f,
                                                    [](GameObject& p, CharacterController& cc, Walker&) {
                                                        EXPECT_LT(p.transform().position().z, 1.5f + 1e-3f);
                                                        EXPECT_GT(p.transform().position().z, 1.3f);
                                                        EXPECT_EQ(cc.velocity(), Vec3(0))
                                                            << "pushing into a wall moves nothing";
                                                        EXPECT_TRUE(cc.isGrounded());
                                                        EXPECT_NE(cc.collisionFlags() & CharacterController::Sides, 0);
                                                    }},
                                           WalkCase{"WallAtAnAngle",
                                                    [](World& w) {
                                                        box(w, "Wall", {0, 1.5f, 2.5f}, {10, 3, 1});
                                                    },
                                                    {0.6f, 0, 0.8f},
                                                    1.5f,
                                                    [](GameObject& p, CharacterController& cc, Walker&) {
                                                        EXPECT_NEAR(cc.velocity().z, 0.0f, 1e-4f)
                                                            << "nothing along the wall's normal";
                                                        EXPECT_NEAR(cc.velocity().x, 2.4f, 0.05f) << "slides along it";
                                                        EXPECT_GT(p.transform().position().x, 2.5f);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Controller, FallsOffALedgeAndLands) {
    TestWorld t;
    World& w = *t.world;
    box(w, "High", {0, -0.5f, 0}, {4, 1, 4});   // top at 0, ends at z = 2
    box(w, "Low", {0, -3.5f, 0}, {20, 1, 20});  // top at -3
    GameObject* p = player(w);
    auto* walker = p->addComponent<Walker>();
    auto* cc = p->getComponent<CharacterController>();
    steps(t, 5);
    ASSERT_TRUE(cc->isGrounded());
    walker->direction = {0, 0, 1};
    bool leftGround = false;
    int airborne = 0;
    for (int i = 0; i < 100 && !(leftGround && cc->isGrounded()); ++i) {
        steps(t, 1);
        if (!cc->isGrounded()) {
            leftGround = true;
            ++airborne;
        }
    }
    EXPECT_TRUE(leftGround);
    EXPECT_GT(airborne, 10) << "a 3 m fall takes a while";
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(p->transform().position().y, -3 + 1.08f, 0.05f);
}

TEST(Controller, TeleportByTransformAlsoWhileInactive) {
    TestWorld t;
    World& w = *t.world;
    floor(w);
    GameObject* p = player(w);
    auto* cc = p->getComponent<CharacterController>();
    steps(t, 2);
    p->setActive(false);
    p->transform().setPosition({5, 1.08f, 5});
    p->setActive(true);
    cc->move({0, -0.01f, 0});
    EXPECT_NEAR(p->transform().position().x, 5, 1e-4f);
    EXPECT_NEAR(p->transform().position().z, 5, 1e-4f);
    // Rays find it at its new place.
    RaycastHit hit;
    ASSERT_TRUE(physics(w).raycast({5, 5, 5}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.object, p);
}

TEST(Controller, HeightChangeKeepsCentreAndIsPushedOutOfTheFloor) {
    TestWorld t;
    World& w = *t.world;
    floor(w);
    GameObject* p = player(w);
    auto* cc = p->getComponent<CharacterController>();
    steps(t, 2);
    cc->height = 2.76f;  // now 0.3 m into the floor
    cc->move({0, -0.01f, 0});
    float bottom = p->transform().position().y - 1.38f;
    EXPECT_GT(bottom, -1e-3f);
    EXPECT_LT(bottom, 0.1f);
    EXPECT_EQ(cc->height, 2.76f);
}

TEST(Controller, HitCallbackNamesColliderBodyAndDirection) {
    TestWorld t;
    World& w = *t.world;
    floor(w);
    GameObject* crate = box(w, "Crate", {0, 0.5f, 2}, {1, 1, 1});
    auto* rb = crate->addComponent<RigidBody>();
    GameObject* p = player(w);
    auto* rec = p->addComponent<Recorder>();
    auto* walker = p->addComponent<Walker>();
    steps(t, 5);
    walker->direction = {0, 0, 1};
    rec->hits.clear();
    seconds(t, 0.5f);
    const ControllerHit* crateHit = nullptr;
    for (auto& h : rec->hits)
        if (h.object == crate) crateHit = &h;
    ASSERT_NE(crateHit, nullptr);
    EXPECT_EQ(crateHit->rigidbody, rb);
    EXPECT_EQ(crateHit->collider, crate->getComponent<Collider>());
    EXPECT_NEAR(glm::length(crateHit->moveDirection), 1.0f, 1e-4f);
    EXPECT_GT(crateHit->moveDirection.z, 0.9f);
    EXPECT_LT(crateHit->normal.z, -0.9f);
}

TEST(Controller, CodeMovedColliderBlocksIt) {
    // A door swung by a clip: a collider with no body, moved by writing its transform.
    TestWorld t;
    World& w = *t.world;
    floor(w);
    GameObject* door = box(w, "Door", {6, 1.5f, 3}, {2, 3, 0.2f});
    GameObject* p = player(w);
    auto* walker = p->addComponent<Walker>();
    steps(t, 5);
    door->transform().setPosition({0, 1.5f, 3});
    walker->direction = {0, 0, 1};
    seconds(t, 1.5f);
    EXPECT_LT(p->transform().position().z, 3 - 0.1f - 0.5f + 1e-3f);
    EXPECT_GT(p->transform().position().z, 2.0f);
}

}  // namespace
