// Her sight line aimed at the player's body rather than at their feet: a player standing close in
// front of her is seen, where a line to the feet leaves her view below its lower edge.

#include "game/hexla/EnemyEye.h"
#include "tests/game/hexla/hexla_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_test;

TEST(EnemyEye, SeesAPlayerCloseInFrontThroughTheBodyNotTheFeet) {
    struct Case {
        const char* target;
        bool seen;
    } cases[] = {{"Player", false}, {"Player/Body", true}};
    for (auto c : cases) {
        SCOPED_TRACE(c.target);
        json objects = json::array(
            {{{"name", "Eye"},
              {"position", {20, 2.3, 20}},
              {"rotation", {20, 0, 0}},
              {"components",
               {comp("Camera", {{"fieldOfView", 60}}),
                comp("EnemyEye", {{"myTransform", "Eye"}, {"target", "Player"}, {"hexla", "HexlaParent"}})}}}});
        HexlaWorld h(json::object(), objects);
        if (!h.hasPhysics()) GTEST_SKIP() << "no physics in this build";
        // The house's player: the origin at the feet, the body's centre 1.38 m above them.
        h.player->transform().setPosition(Vec3(20, 0, 21.2));
        engine::GameObject* centre = h.t.world->createObject("Body");
        centre->transform().setParent(&h.player->transform(), false);
        centre->transform().setLocalPosition(Vec3(0, 1.38f, 0));
        if (std::string(c.target) == "Player/Body")
            h.t.find("Eye")->getComponent<game::EnemyEye>()->target = &centre->transform();
        auto* body = h.player->addComponent<engine::CapsuleCollider>();
        body->center = Vec3(0, 1.38, 0);
        body->height = 2.76f;
        testing_support::setField(*h.ai, "seePlayer", !c.seen);
        h.steps(3);
        EXPECT_EQ(testing_support::field<bool>(*h.ai, "seePlayer"), c.seen);
    }
}
