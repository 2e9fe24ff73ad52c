// Hexla woken while the player already lies hidden, as on a first morning spent under a bed: she
// finds the hidden player all the same and measures her distance to the player's view, so that
// the distance is not left at 0, where any sight of the player would count as a catch.

#include "game/player/HideButton.h"
#include "tests/game/hexla/hexla_house_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_house;

namespace {

using HexlaHouseHidden = HexlaHouse;

TEST_F(HexlaHouseHidden, SheWakesWithThePlayerHiddenAndStillMeasuresHerDistanceToThePlayer) {
    putPlayer(Vec3(3.0f, 3.5f, 1.9f), 0);  // beside the first bedroom's bed
    run(0.2f);
    GameObject* body = player();
    ASSERT_NE(body, nullptr);
    auto* bed = w().findPath("HUD/AllBedButtons/BedButton1")->getComponent<game::HideButton>();
    ASSERT_NE(bed, nullptr);
    bed->OnButtonClick();
    ASSERT_FALSE(body->activeSelf()) << "the player lies under the bed";
    putHexla(Vec3(3.0f, 0, 12.0f), 0);  // downstairs, far below
    wake();
    run(1.0f);
    EXPECT_GT(testing_support::field<float>(*ai, "distance"), 5.0f);
    EXPECT_TRUE(testing_support::fieldObject(*ai, "player")) << "she holds the player";
}

}  // namespace
