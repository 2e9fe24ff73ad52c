// The use ray in the house: standing before each thing it works (a door, a drawer, a lid, a
// switch, a lever, the garage port, the window), the door button shows, and a press on it does
// what that thing's row says.

#include "engine/anim/animation.h"
#include "engine/render/particle_system.h"
#include "engine/ui/elements.h"
#include "game/house/UseRay.h"
#include "tests/game/hexla/hexla_house_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_house;

namespace {

using HouseUseRay = HexlaHouse;

// Turns the view to `target`'s middle, or to `at` where given (a drawer's front: its middle lies
// inside the counter, under the counter's top).
void aimAt(GameObject* view, GameObject* target, Vec3 at = Vec3(0)) {
    Vec3 lo, hi;
    target->getComponent<engine::Collider>()->bounds(lo, hi);
    view->transform().lookAt(at != Vec3(0) ? at : (lo + hi) * 0.5f);
}

struct Piece {
    const char* path;    // what the ray rests on
    Vec3 stand;          // where the player stands (feet)
    const char* tag;     // its tag just after the press
    const char* clipOn;  // the object a clip plays on, and the clip
    const char* clip;
    const char* shows;  // an object the press switches on (nullptr: none)
    const char* later;  // its tag 1.1 s later (nullptr: as just after)
    Vec3 at{0};         // where the view rests on it (0: its middle)
};

// clang-format off
const Piece kPieces[] = {
    {"Openables/KylDoor/Door", {13.6f, 0, 1.55f}, "Untagged", "Openables/KylDoor/Door", "KylOpen", nullptr, "kylOpen"},
    {"Openables/KitchenDrawer1/Drawer", {10.67f, 0, 1.8f}, "Untagged", "Openables/KitchenDrawer1/Drawer", "Loda1Open", nullptr, "loda1Open", {10.67f, 0.78f, 0.925f}},
    {"Openables/VitrinDoorHall/Door", {8.1f, 0, 5.0f}, "Untagged", "Openables/VitrinDoorHall/Door", "VitrindoorHallOpen", nullptr, "vitrindoorRopen"},
    {"Openables/GarderobDoor1/Door", {3.5f, 3.5f, 1.1f}, "Untagged", "Openables/GarderobDoor1/Door", "Garde1Open_d1", nullptr, "garde1Open"},
    {"Openables/Motorhuv/Door", {19.5f, 0, 1.8f}, "Untagged", "Openables/Motorhuv/Door", "motorhuvOpen", nullptr, "motorhuvOpen"},
    {"Openables/Baklucka/Door", {19.5f, 0, 7.5f}, "bakluckaLocked", nullptr, nullptr, "HUD/NeedCarkeyText", nullptr},
    {"UseRayPieces/GaragePortDoor/PortLock", {19.5f, 0, 1.3f}, "garageport", nullptr, nullptr, "HUD/GarageportLockedText", nullptr},
    {"UseRayPieces/BastuSpak", {12.3f, -3.5f, 8.3f}, "bastuspakOn", "UseRayPieces/BastuSpak", "BastuSpakOn", nullptr, nullptr},
    {"UseRayPieces/BastuBom", {14.35f, -3.5f, 8.3f}, "Untagged", "UseRayPieces/BastuBom", "BastuBomNer", nullptr, "bastubomNere"},
    {"UseRayPieces/Micro/Frame/Door", {11.7f, 0, 1.6f}, "Untagged", "UseRayPieces/Micro/Frame/Door", "MicroDoorOpen", "UseRayPieces/Micro/Sparks", nullptr},
    {"UseRayPieces/Tavelspak", {3.3f, 3.5f, 10.8f}, "Untagged", "UseRayPieces/Bokhylla", "BookShelfMove", nullptr, nullptr},
    {"UseRayPieces/SecretButton", {1.2f, -3.5f, 11.2f}, "Untagged", "UseRayPieces/SecretDoor", "SecretDoorOpenLittle", "UseRayPieces/SecretDoorTrigger", nullptr},
    {"UseRayPieces/Galler", {14.8f, -3.5f, 10.0f}, "Untagged", "UseRayPieces/Galler", "GallerHole", nullptr, nullptr},
    {"UseRayPieces/Flakt", {2.5f, 7.0f, 10.6f}, "fanhurt", "Player/Body/CameraShakeAnim/Main Camera", "playerHurt", nullptr, nullptr},
};
// clang-format on

}  // namespace

TEST_F(HouseUseRay, EveryThingTheRayWorksInTheHouseShowsTheButtonAndAnswersAPress) {
    GameObject* rayObject = w().findPath("Player/Body/CameraShakeAnim/Main Camera/DoorRay");
    ASSERT_NE(rayObject, nullptr);
    auto* ray = rayObject->getComponent<game::UseRay>();
    ASSERT_NE(ray, nullptr);
    GameObject* button = w().findPath("HUD/OpenDoorButton");
    ASSERT_NE(button, nullptr);
    run(0.2f);
    for (const Piece& p : kPieces) {
        SCOPED_TRACE(p.path);
        GameObject* target = w().findPath(p.path);
        ASSERT_NE(target, nullptr);
        putPlayer(p.stand, 0);
        run(0.1f);
        aimAt(rayObject, target, p.at);
        run(0.1f);
        ASSERT_TRUE(button->activeSelf()) << "the button does not show";
        button->getComponent<engine::Button>()->click();
        run(0.04f);
        EXPECT_EQ(target->tag(), p.tag);
        if (p.clip) {
            EXPECT_TRUE(w().findPath(p.clipOn)->getComponent<engine::Animation>()->isPlaying(p.clip));
        }
        if (p.shows) {
            EXPECT_TRUE(w().findPath(p.shows)->activeSelf());
        }
        if (p.later) {
            run(1.1f);
            EXPECT_EQ(target->tag(), p.later);
        }
    }
    EXPECT_TRUE(ray->playerFanHurt);
    EXPECT_EQ(w().findPath("House/Cellar/DoorBastu/Door")->tag(), "bastudoorLocked")
        << "the bar is across the sauna door";
    EXPECT_TRUE(testing_support::field<bool>(*ai, "bastuswitchOn"));
    EXPECT_TRUE(w().findPath("UseRayPieces/BastuSteam")->getComponent<engine::ParticleSystem>()->emission);
}

TEST_F(HouseUseRay, TheWindowIsOfferedOnlyWhereItsZonesSayThePlayerStands) {
    GameObject* rayObject = w().findPath("Player/Body/CameraShakeAnim/Main Camera/DoorRay");
    auto* ray = rayObject->getComponent<game::UseRay>();
    GameObject* button = w().findPath("HUD/OpenDoorButton");
    GameObject* window = w().findPath("UseRayPieces/Fonster");
    ASSERT_NE(window, nullptr);
    run(0.2f);
    putPlayer(Vec3(1.8f, 0, 2.5f), 0);
    run(0.1f);
    aimAt(rayObject, window);
    button->setActive(true);
    run(0.1f);
    EXPECT_FALSE(button->activeSelf()) << "away from the window's zones the row hides the button";
    ray->canJumpOut = true;  // what the window's inner zone writes
    run(0.1f);
    EXPECT_TRUE(button->activeSelf());
    button->getComponent<engine::Button>()->click();
    run(0.04f);
    EXPECT_FALSE(ray->canJumpOut) << "the climb out is taken";
    EXPECT_FALSE(w().findPath("HUD/CrouchButtonParent/PlayerHukarSigButton")->activeSelf());
}
