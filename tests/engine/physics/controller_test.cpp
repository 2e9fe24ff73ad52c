/*
 * Drives a CharacterController through small box scenes and checks where it ends up, how fast it
 * says it moved and what it touched. Two tables of cases run through shared bodies: one walks a
 * player over slopes, steps and walls, the other sends capsules of different sizes at a doorway.
 * The single tests after them cover falling, teleporting, resizing, hit callbacks and a collider
 * moved by code. The walking tests share one order: build the scene, take a few steps to settle on
 * the ground, set the walker's direction, run for a fixed time, then measure. The expected numbers
 * follow from a walking speed of 4 m/s and from a capsule at rest floating a skin width above the
 * floor.
 */
#include <gtest/gtest.h>

#include <functional>

#include "physics_fixture.h"

using namespace physics_test;
using testing_support::TestWorld;

namespace {

// One row of the walking table: what to add to the floor, which way to walk and for how long, and
// the expectations to run at the end. The name becomes part of the test's name, so it has to be
// unique in the table and made of letters, digits or underscores.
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
    // An empty function means the bare floor is the whole scene; calling it without this test
    // would throw.
    if (c.build) c.build(w);
    GameObject* p = player(w);
    auto* walker = p->addComponent<Walker>();
    // The direction is set only after these steps, so the timed walk starts from a grounded
    // capsule and not from one still dropping onto the floor.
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
                                                        // 4 m/s for 1 s from z = 0 gives 4.0. At 0.02 s a
                                                        // step the walker covers 0.08 m, so the tolerance is
                                                        // a little under two steps.
                                                        EXPECT_NEAR(p.transform().position().z, 4.0f, 0.15f);
                                                        // The centre rests at half the capsule's height plus
                                                        // the skin width: 1.0 + 0.08.
                                                        EXPECT_NEAR(p.transform().position().y, 1.08f, 0.02f);
                                                        EXPECT_TRUE(cc.isGrounded());
                                                        EXPECT_NEAR(cc.velocity().z, 4.0f, 1e-3f);
                                                        // Exact on purpose: the pull that keeps the capsule
                                                        // on the floor must not show up as vertical speed.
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
                                                        // Step i has its riser at z = 2 + 0.5 * i and its
                                                        // top at 0.2 * (i + 1), so the last riser is at z =
                                                        // 4 and its top at 1.0. That box reaches to z = 8.5,
                                                        // so a walk of up to 6.4 m ends on it and not past
                                                        // its far edge.
                                                        EXPECT_GT(p.transform().position().z, 5.0f);
                                                        EXPECT_NEAR(p.transform().position().y, 1.0f + 1.08f, 0.05f)
                                                            << "on top of the stair";
                                                        EXPECT_TRUE(cc.isGrounded());
                                                    }},
                                           WalkCase{"StepTooHigh",
                                                    [](World& w) {
                                                        // Top at 0.5 m, front face at z = 2.
                                                        box(w, "Ledge", {0, 0.25f, 4}, {4, 0.5f, 4});
                                                    },
                                                    {0, 0, 1},
                                                    1.5f,
                                                    [](GameObject& p, CharacterController& cc, Walker&) {
                                                        // The capsule's radius of 0.5 stops its centre near
                                                        // 2 - 0.5 = 1.5, where an open floor would have let
                                                        // it reach 6. The height check after it catches a
                                                        // capsule that was lifted partly onto the ledge.
                                                        EXPECT_LT(p.transform().position().z, 1.55f);
                                                        EXPECT_NEAR(p.transform().position().y, 1.08f, 0.02f);
                                                        EXPECT_EQ(cc.velocity().z, 0.0f);
                                                    }},
                                           WalkCase{"GentleSlope",
                                                    [](World& w) {
                                                        // A negative turn about x raises the far end. The
                                                        // lower half of the ramp lies under the floor, and
                                                        // its surface comes out of it near z = 5.8, so there
                                                        // is no edge to step over.
                                                        box(w, "Ramp", {0, 0, 6}, {4, 0.2f, 10}, {-25, 0, 0});
                                                    },
                                                    {0, 0, 1},
                                                    2.0f,
                                                    [](GameObject& p, CharacterController& cc, Walker&) {
                                                        // At z = 8 the surface is about 2 * tan(25°) + 0.11
                                                        // = 1.04 m up, which would put the centre near 2.1;
                                                        // the bound leaves room for a slower climb.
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
                                                        // The centre starts at 1.08, so this allows about
                                                        // half a metre of rise at the foot of the ramp but
                                                        // no real climb.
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
                                                        // The wall's face is at z = 2, and 2 - 0.5 (the
                                                        // radius) is the furthest the centre can get without
                                                        // entering it. The lower bound leaves room for the
                                                        // skin width, which holds the capsule a little
                                                        // short, near 1.42.
                                                        EXPECT_LT(p.transform().position().z, 1.5f + 1e-3f);
                                                        EXPECT_GT(p.transform().position().z, 1.3f);
                                                        // The velocity is what the move achieved, not what
                                                        // the walker asked for, which is still 4 m/s towards
                                                        // the wall.
                                                        EXPECT_EQ(cc.velocity(), Vec3(0))
                                                            << "pushing into a wall moves nothing";
                                                        EXPECT_TRUE(cc.isGrounded());
                                                        // The flags are a bit mask and the floor may set
                                                        // others, so only the side bit is tested.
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
                                                        // The direction has length 1, so its x part is 4 *
                                                        // 0.6 = 2.4 m/s. Over 1.5 s that is 3.6 m, still
                                                        // short of the wall's end at x = 5.
                                                        EXPECT_NEAR(cc.velocity().x, 2.4f, 0.05f) << "slides along it";
                                                        EXPECT_GT(p.transform().position().x, 2.5f);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A doorway 1 m wide in a wall 0.3 m thick at z = 3, under a lintel. A lintel the capsule fits
// under must not stop it, even when the step lift would raise its top into the lintel.
struct DoorwayCase {
    float height;  // the capsule's, end to end
    float lintel;  // the lintel's underside above the floor
    bool passes;
};

class Doorway : public ::testing::TestWithParam<DoorwayCase> {};

TEST_P(Doorway, TheWalkerGoesThroughWhereItFits) {
    const DoorwayCase& c = GetParam();
    TestWorld t;
    World& w = *t.world;
    floor(w);
    // The two walls end at x = -0.5 and x = 0.5. A capsule of radius 0.35 with its 0.08 skin needs
    // 0.43 on each side, so only the height decides whether it passes.
    box(w, "WallLeft", {-2.0f, 2.0f, 3}, {3, 4, 0.3f});
    box(w, "WallRight", {2.0f, 2.0f, 3}, {3, 4, 0.3f});
    // The box is 2 m high, so a centre 1 m above the lintel's height puts its underside exactly
    // there. It is 1.2 m wide to overlap both walls and leave no gap at the corners.
    box(w, "Lintel", {0, c.lintel + 1.0f, 3}, {1.2f, 2, 0.3f});
    GameObject* p = w.createObject("Walker");
    auto* cc = p->addComponent<CharacterController>();
    cc->height = c.height;
    cc->radius = 0.35f;
    cc->stepOffset = 0.3f;
    cc->skinWidth = 0.08f;
    // Starts the capsule's bottom one skin width above the floor, whatever its height.
    p->transform().setPosition({0, c.height / 2 + 0.08f, 0});
    auto* walker = p->addComponent<Walker>();
    steps(t, 5);
    walker->direction = {0, 0, 1};
    seconds(t, 2.0f);  // 8 m at 4 m/s if nothing stops it
    float z = p->transform().position().z;
    if (c.passes) {
        EXPECT_GT(z, 6.0f) << "stopped at the doorway";
        EXPECT_NEAR(p->transform().position().y, c.height / 2 + 0.08f, 0.02f) << "on the floor";
    } else {
        // The wall's middle is at z = 3, so a centre short of it has not come through.
        EXPECT_LT(z, 3.0f) << "a capsule taller than the opening went through";
    }
}

// Standing, the top is at height + 0.08; lifted by the step offset it is 0.3 higher. For 1.8 under
// 2.1 that is 1.88, which fits, and 2.18, which does not. Under 1.95 the gap left is 0.07, less
// than the skin width.
INSTANTIATE_TEST_SUITE_P(Table, Doorway,
                         ::testing::Values(DoorwayCase{1.8f, 2.1f, true},   // the lift would hit the lintel
                                           DoorwayCase{1.8f, 1.95f, true},  // barely under it
                                           DoorwayCase{1.8f, 2.5f, true},   // lifted, it still fits
                                           DoorwayCase{1.5f, 2.1f, true}, DoorwayCase{2.0f, 2.2f, true},
                                           DoorwayCase{2.3f, 2.1f, false}),
                         [](const auto& info) {
                             // Adding a half before the cast rounds to the nearest centimetre, so
                             // a product just under a whole number does not lose one. The names
                             // come out like Capsule180Lintel195, without the dot that a test name
                             // may not hold.
                             auto cm = [](float m) { return std::to_string(static_cast<int>(m * 100 + 0.5f)); };
                             return "Capsule" + cm(info.param.height) + "Lintel" + cm(info.param.lintel);
                         });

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
    // Ends at the first grounded step after the ground was left. The cap of 100 steps stops a
    // walker that never falls or never lands, and the expectations below then fail. It also keeps
    // the walk under 8 m, within the lower box, which ends at z = 10.
    for (int i = 0; i < 100 && !(leftGround && cc->isGrounded()); ++i) {
        steps(t, 1);
        if (!cc->isGrounded()) {
            leftGround = true;
            ++airborne;
        }
    }
    EXPECT_TRUE(leftGround);
    // Counts only the steps off the ground, so a controller that snapped down to the lower floor
    // would fail here.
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
    // The move has to start from the transform written while the object was off. A controller that
    // kept its own old position would put the object back near the origin.
    cc->move({0, -0.01f, 0});
    EXPECT_NEAR(p->transform().position().x, 5, 1e-4f);
    EXPECT_NEAR(p->transform().position().z, 5, 1e-4f);
    // Rays find it at its new place.
    RaycastHit hit;
    // No step has run since the teleport, so the ray depends on the collider having been moved
    // already. It starts above the capsule and meets it before the floor.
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
    // 1.38 is half the new height. The centre was at 1.08, so before the move the bottom was at
    // -0.3.
    float bottom = p->transform().position().y - 1.38f;
    EXPECT_GT(bottom, -1e-3f);
    EXPECT_LT(bottom, 0.1f);
    // Getting out of the floor must move the capsule up, not shrink it.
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
    // Drops the hits from settling, so what is recorded from here on comes from the walk.
    rec->hits.clear();
    seconds(t, 0.5f);
    // Points into the recorder's list, so no step may run while it is in use. The loop keeps the
    // last hit on the crate.
    const ControllerHit* crateHit = nullptr;
    for (auto& h : rec->hits)
        if (h.object == crate) crateHit = &h;
    ASSERT_NE(crateHit, nullptr);
    EXPECT_EQ(crateHit->rigidbody, rb);
    EXPECT_EQ(crateHit->collider, crate->getComponent<Collider>());
    EXPECT_NEAR(glm::length(crateHit->moveDirection), 1.0f, 1e-4f);
    EXPECT_GT(crateHit->moveDirection.z, 0.9f);
    // The normal points from the crate back to the player, against the walk.
    EXPECT_LT(crateHit->normal.z, -0.9f);
}

TEST(Controller, CodeMovedColliderBlocksIt) {
    // A door swung by a clip: a collider with no body, moved by writing its transform.
    TestWorld t;
    World& w = *t.world;
    floor(w);
    // Starts at x = 5..7, out of the walker's way, and is put in its path only after the
    // simulation has run.
    GameObject* door = box(w, "Door", {6, 1.5f, 3}, {2, 3, 0.2f});
    GameObject* p = player(w);
    auto* walker = p->addComponent<Walker>();
    steps(t, 5);
    door->transform().setPosition({0, 1.5f, 3});
    walker->direction = {0, 0, 1};
    seconds(t, 1.5f);
    // The door's face is at 3 - 0.1 = 2.9, less the radius of 0.5 gives 2.4. The lower bound shows
    // that the walker did reach the door.
    EXPECT_LT(p->transform().position().z, 3 - 0.1f - 0.5f + 1e-3f);
    EXPECT_GT(p->transform().position().z, 2.0f);
}

}  // namespace
