// The doors with locks of their own as the house places them: the steel door between the corridor
// and the living room, knocked open by its slide lock's typed call (the shotgun's hit) and then
// opened by the use ray as an inner door; the prison cell's door, open until its close clip shuts
// it, locked a second later with the trigger inside the cell live, opened again by its open clip,
// and fallen out of its frame once both springs are off, leaving the doorway clear.

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/elements.h"
#include "game/house/AlarmLamp.h"
#include "game/house/PrisonCellDoor.h"
#include "game/house/SteelDoorSlideLock.h"
#include "tests/game/hexla/hexla_house_fixture.h"

using namespace hexla_house;

namespace {

using HouseLockedDoors = HexlaHouse;

// Its turn about the vertical, in (-180, 180].
float yawOf(GameObject* o) {
    float y = std::fmod(o->transform().localEulerAngles().y, 360.0f);
    return y > 180 ? y - 360 : y <= -180 ? y + 360 : y;
}

}  // namespace

TEST_F(HouseLockedDoors, TheSteelDoorOpensOnceItsSlideLockIsHit) {
    GameObject* door = w().findPath("House/GroundFloor/DoorLiving/Door");
    GameObject* lockObject = w().findPath("SetPieces/SteelDoorLock");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(lockObject, nullptr);
    auto* lock = lockObject->getComponent<game::SteelDoorSlideLock>();
    ASSERT_NE(lock, nullptr);
    GameObject* rayObject = w().findPath("Player/Body/CameraShakeAnim/Main Camera/DoorRay");
    GameObject* button = w().findPath("HUD/OpenDoorButton");
    run(0.2f);
    EXPECT_EQ(door->tag(), "steeldoorLocked");

    // Before the hit the ray only rattles it.
    putPlayer(Vec3(5.0f, 0, 8.1f), 180);
    run(0.1f);
    Vec3 lo, hi;
    door->getComponent<engine::Collider>()->bounds(lo, hi);
    rayObject->transform().lookAt((lo + hi) * 0.5f);
    run(0.1f);
    ASSERT_TRUE(button->activeSelf());
    button->getComponent<engine::Button>()->click();
    run(0.1f);
    run(1.0f);
    EXPECT_EQ(door->tag(), "steeldoorLocked");
    putPlayer(Vec3(7.5f, 0, 7.8f), 90);  // the shot is fired from along the corridor
    run(0.2f);

    lock->doorUnlocked = true;  // the shot's hit
    run(0.05f);
    EXPECT_EQ(door->tag(), "innerdoorClosed");
    EXPECT_TRUE(
        w().findPath("SetPieces/SteelDoorLock/Bolt")->getComponent<engine::Animation>()->isPlaying("skjutPlatta"));
    run(1.1f);
    EXPECT_EQ(w().findPath("SetPieces/SteelDoorLock"), nullptr) << "the lock is gone a second later";

    putPlayer(Vec3(5.0f, 0, 8.1f), 180);
    run(0.1f);
    rayObject->transform().lookAt((lo + hi) * 0.5f);
    run(0.1f);
    ASSERT_TRUE(button->activeSelf());
    button->getComponent<engine::Button>()->click();
    run(1.2f);
    EXPECT_NE(door->tag(), "innerdoorClosed") << "the use ray opens it as an inner door";
    EXPECT_GT(std::abs(yawOf(door) - yawOf(w().findPath("House/GroundFloor/DoorLiving"))), 0.0f);
}

TEST_F(HouseLockedDoors, TheCellDoorShutsLocksAndOpensByItsClips) {
    GameObject* doorObject = w().findPath("House/Cellar/prisonDoor");
    ASSERT_NE(doorObject, nullptr);
    auto* door = doorObject->getComponent<game::PrisonCellDoor>();
    auto* clips = doorObject->getComponent<engine::Animation>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(clips, nullptr);
    GameObject* inside = w().findPath("HexlaZones/Cell/CellDoorZone");
    ASSERT_NE(inside, nullptr);
    run(0.2f);
    EXPECT_TRUE(door->DoorOpen);
    EXPECT_NEAR(yawOf(doorObject), -95, 1) << "it stands open out into the cellar's hall";
    EXPECT_FALSE(inside->activeSelf());

    clips->play("prisondoorClose");  // what the camera does as it shuts the cell
    run(1.1f);
    EXPECT_FALSE(door->DoorOpen);
    EXPECT_EQ(doorObject->tag(), "prisondoorlocked");
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_NEAR(yawOf(doorObject), 0, 1) << "shut in its frame";
    for (const char* spring : {"Targets/Cell/Sprint1", "Targets/Cell/Sprint2"}) {
        EXPECT_EQ(w().findPath(spring)->tag().substr(0, 6), "sprint") << spring;
    }

    clips->play("prisondoorOpen");  // what Hexla's coming does
    run(1.1f);
    EXPECT_TRUE(door->DoorOpen);
    EXPECT_EQ(doorObject->tag(), "Untagged");
    EXPECT_NEAR(yawOf(doorObject), -95, 1);
    EXPECT_EQ(w().findPath("Targets/Cell/Sprint1")->tag(), "Untagged");
}

TEST_F(HouseLockedDoors, BothSpringsOutTheCellDoorFallsAndTheDoorwayIsClear) {
    GameObject* doorObject = w().findPath("House/Cellar/prisonDoor");
    ASSERT_NE(doorObject, nullptr);
    auto* door = doorObject->getComponent<game::PrisonCellDoor>();
    run(0.2f);
    doorObject->getComponent<engine::Animation>()->play("prisondoorClose");
    run(1.2f);
    ASSERT_EQ(doorObject->tag(), "prisondoorlocked");
    engine::RaycastHit hit;
    const Vec3 inCell(2.5f, -2.3f, 6.3f), inHall(2.5f, -2.3f, 7.7f);
    EXPECT_TRUE(physics().linecast(inCell, inHall, hit)) << "the shut door stands in the doorway";

    door->sprint1Bort = true;  // what the interaction ray writes as it takes each spring off
    run(0.5f);
    EXPECT_EQ(doorObject->tag(), "prisondoorlocked") << "one spring out holds it";
    door->sprint2Bort = true;
    run(1.9f);
    EXPECT_EQ(doorObject->tag(), "prisondoorlocked");
    EXPECT_FALSE(w().findPath("Targets/Cell/CameraSeeTrigger")->activeSelf());
    run(0.2f);
    EXPECT_EQ(doorObject->tag(), "Untagged") << "loose 2 s after the second spring";
    EXPECT_FALSE(doorObject->getComponent<engine::RigidBody>()->isKinematic());
    EXPECT_TRUE(w().findPath("HexlaZones/Cell/Kameralampa")->getComponent<game::AlarmLamp>()->soundOff)
        << "the lamp over the cell falls silent";
    run(15.0f);
    EXPECT_EQ(w().findPath("House/Cellar/prisonDoor"), nullptr) << "gone 15 s later";
    EXPECT_FALSE(physics().linecast(inCell, inHall, hit))
        << "the way out is open: " << (hit.object ? hit.object->name() : "");
}
