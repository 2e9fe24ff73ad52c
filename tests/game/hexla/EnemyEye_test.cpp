// Her sight range by difficulty and posture, inside and just outside the squared range.

#include "game/hexla/EnemyEye.h"

#include "tests/game/hexla/hexla_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_test;

TEST(EnemyEye, SightRangeByDifficultyAndPostureInsideAndJustOutside) {
    struct Case {
        int diff;
        bool crouch, hide;
        float inside, outside;  // metres
    } cases[] = {
        {0, false, false, 26.4f, 26.5f},  // 700
        {0, true, false, 22.3f, 22.4f},   // 500
        {0, true, true, 17.3f, 17.4f},    // 300
        {1, false, false, 14.1f, 14.2f},  // 200
        {1, true, true, 9.9f, 10.0f},     // 100
        {4, false, true, 12.2f, 12.3f},   // 150
        {2, false, false, 28.2f, 28.3f},  // 800
        {3, true, false, 24.4f, 24.5f},   // 600
        {3, true, true, 19.9f, 20.0f},    // 400
    };
    for (auto c : cases) {
        // rangeFor() gives squared metres, so the distances are squared before they are compared.
        // Standing on Normal, 26.4 m gives 696.96, below 700, and 26.5 m gives 702.25, above it.
        float range = game::EnemyEye::rangeFor(c.diff, c.crouch, c.hide);
        EXPECT_LT(c.inside * c.inside, range) << c.diff << c.crouch << c.hide;
        EXPECT_GE(c.outside * c.outside, range) << c.diff << c.crouch << c.hide;
    }
}

TEST(EnemyEye, RangeFollowsTheCrouchButtonAndHidingEveryFrame) {
    HexlaWorld h(json::object(), json::array({{{"name", "Eye"},
                                               {"components",
                                                {comp("EnemyEye", {{"myTransform", "HexlaParent/hexlaEye"},
                                                                   {"target", "Player"},
                                                                   {"hexla", "HexlaParent"},
                                                                   {"playerCrouch", "CrouchButton"}})}}}}));
    auto* eye = h.t.find("Eye")->getComponent<game::EnemyEye>();
    game::CrouchButton* crouch = h.crouch;
    h.steps(1);
    // 1024 is 1 << 10, so the mask takes in all layers except layer 10, and colliders there cannot
    // block the sight line.
    EXPECT_EQ(eye->layerMask, ~1024);
    EXPECT_FLOAT_EQ(eye->seeRange, 700);
    eye->seeRange = 200;  // a trap's write holds one frame at most
    crouch->PlayerHukarSig = true;
    testing_support::setField(*h.ai, "playerHiding", true);
    // This one step has to replace the 200 and take in both changes: crouched and hidden on Normal
    // gives 300.
    h.steps(1);
    EXPECT_FLOAT_EQ(eye->seeRange, 300);
}

TEST(EnemyEye, AWallBlocksTheSightLineButALayerTenColliderDoesNot) {
    struct Case {
        const char* between;
        int layer;
        bool seen;
    } cases[] = {{"nothing", 0, true}, {"wall", 0, false}, {"layer 10", 10, true}};
    for (auto c : cases) {
        json objects = json::array(
            {{{"name", "Eye"},
              {"position", {20, 2.3, 20}},
              {"components",
               {comp("Camera"),
                comp("EnemyEye", {{"myTransform", "Eye"}, {"target", "Player"}, {"hexla", "HexlaParent"}})}}}});
        // The box stands halfway, at z 25 between the eye at 20 and the player at 30. The line
        // falls from 2.3 m to the feet at 0 m, so it crosses there about 1.15 m up, well inside
        // the box's span from 0 to 3 m.
        if (std::string(c.between) != "nothing")
            objects.push_back({{"name", "Between"},
                               {"layer", c.layer},
                               {"position", {20, 1.5, 25}},
                               {"components", {comp("BoxCollider", {{"size", {4, 3, 0.2}}})}}});
        HexlaWorld h(json::object(), objects);
        // What blocks the line is a collider, so the wall's row means nothing without physics.
        if (!h.hasPhysics()) GTEST_SKIP() << "no physics in this build";
        h.player->transform().setPosition(Vec3(20, 0, 30));
        auto* body = h.player->addComponent<engine::CapsuleCollider>();
        body->center = Vec3(0, 1, 0);
        // The flag starts as the opposite of what is expected, so a row passes only if the eye
        // itself writes it, be it to true or to false.
        testing_support::setField(*h.ai, "seePlayer", !c.seen);
        h.steps(3);
        EXPECT_EQ(testing_support::field<bool>(*h.ai, "seePlayer"), c.seen) << c.between;
    }
}
