// Her zones in the house as shipped, each from the player's side: on the cellar stairs, right by
// her, the stairs' sight zone makes her see the player where her eye would not, and only then; the
// close sensor, on while she is blind, gives her her sight and her body back at the player's
// touch and goes; climbing the window takes the player out of her sight.

#include "engine/physics/collider.h"
#include "game/hexla/EnemyEye.h"
#include "game/house/PlayerWindowController.h"
#include "tests/game/hexla/hexla_house_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_house;
using testing_support::field;
using testing_support::setField;

namespace {

using HexlaHouseZones = HexlaHouse;

TEST_F(HexlaHouseZones, OnTheStairsTheSightZoneShowsHerThePlayerOnlyWhenThePlayerIsRightByHer) {
    // Her eye is off: what she sees here comes from the zone alone.
    w().findPath("HexlaParent/hexlaEye")->getComponent<game::EnemyEye>()->setEnabled(false);
    for (bool near : {true, false}) {
        SCOPED_TRACE(near ? "by her" : "not by her");
        putHexla(Vec3(3, 0, 3), 0);  // upstairs of the flight, her eye nowhere near it
        putPlayer(Vec3(12.8f, 3.6f, 1.5f), 0);
        run(0.2f);
        setField(*ai, "seePlayer", false);
        setField(*ai, "playerNearHexla", near);
        putPlayer(Vec3(8.85f, -1.9f, 9.1f), 270);  // on the cellar stairs, in the zone
        run(0.2f);
        EXPECT_EQ(field<bool>(*ai, "seePlayer"), near);
    }
}

TEST_F(HexlaHouseZones, WhileSheIsBlindTheCloseSensorGivesHerSightAndBodyBackAtTheTouch) {
    putHexla(Vec3(3, 0, 3), 0);
    putPlayer(Vec3(12.8f, 3.6f, 1.5f), 0);
    run(0.2f);
    GameObject* sensor = w().findPath("HexlaParent/hexlaCloseTrigger");
    GameObject* eye = w().findPath("HexlaParent/hexlaEye");
    ASSERT_TRUE(sensor && eye);
    auto* sight = eye->getComponent<game::EnemyEye>();
    engine::Collider* body = hexla->getComponent<engine::Collider>();
    ASSERT_TRUE(sight && body);
    // Blind: no sight, no body, the sensor on.
    sight->setEnabled(false);
    body->setEnabled(false);
    setField(*ai, "hitByPepper", true);
    sensor->setActive(true);
    run(0.2f);
    EXPECT_FALSE(sight->enabled()) << "nothing touched her yet";
    putPlayer(Vec3(3.6f, 0, 3.0f), 270);  // walks into her
    run(0.2f);
    EXPECT_TRUE(sight->enabled());
    EXPECT_TRUE(body->enabled());
    EXPECT_FALSE(field<bool>(*ai, "hitByPepper"));
    EXPECT_FALSE(sensor->activeSelf()) << "the sensor goes with the blindness";
}

TEST_F(HexlaHouseZones, ClimbingTheWindowEitherWayTakesThePlayerOutOfHerSight) {
    auto* climb = w().findPath("Window")->getComponent<game::PlayerWindowController>();
    ASSERT_NE(climb, nullptr);
    for (bool out : {true, false}) {
        SCOPED_TRACE(out ? "out" : "in");
        setField(*ai, "seePlayer", true);
        if (out)
            climb->jumpOut();
        else
            climb->jumpIn();
        EXPECT_FALSE(field<bool>(*ai, "seePlayer"));
        run(3.0f);  // the climb's cut-scene
    }
}

}  // namespace
