// Her door ray against a door of the house: on her way to the spider room she opens the shut door
// and walks through; when it is locked fast she rattles it and gives it up.

#include "engine/anim/animation.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "tests/game/house/hexla_house_fixture.h"

using namespace hexla_house;

namespace {

struct HexlaHouseDoors : HexlaHouse {
    GameObject* door = nullptr;
    engine::Animation* clips = nullptr;

    // Shuts the spider room's door (it stands open in the house) and tags it; a locked door is
    // held fast by its obstacle, as the lock leaves it.
    void shut(const char* tag, bool fast) {
        door = w().findPath("House/Attic/DoorSpiderRoom/Door");
        ASSERT_NE(door, nullptr);
        clips = door->getComponent<engine::Animation>();
        ASSERT_NE(clips, nullptr);
        door->setTag(tag);
        door->getComponent<engine::BoxCollider>()->setEnabled(true);
        door->transform().find("Hinge")->setLocalEulerAngles(Vec3(0));
        door->getComponent<engine::NavMeshObstacle>()->carving = fast;
    }
    // She stands in the attic and makes for a point in the spider room, through the door (no
    // waypoint lies there: it stands above the upper floor's).
    void sendToSpiderRoom() {
        run(0.1f);
        putPlayer(Vec3(11, 0, 17), 0);  // out of the way, in the yard
        putHexla(Vec3(3.0f, 7.0f, 3.5f), 90);
        wake();
        GameObject* spot = w().createObject("SpiderRoomSpot");
        spot->transform().setPosition(Vec3(13.0f, 7.0f, 4.0f));
        ai->target = &spot->transform();
        ai->waypointStop = false;
        ai->waypointStart = true;
        ai->timer = 0;
    }
};

}  // namespace

TEST_F(HexlaHouseDoors, AShutDoorOnHerWayIsOpenedAndSheWalksThrough) {
    shut("innerdoorClosed", false);
    sendToSpiderRoom();
    ASSERT_GE(runUntil([&] { return ai->hexlaSeeDoor; }, 10), 0);
    double seen = w().time().time;
    EXPECT_LT(hexla->transform().position().x, 10.0f);
    run(0.5f);
    EXPECT_FLOAT_EQ(agent->speed, 0);  // she stands before it
    EXPECT_FALSE(clips->isPlaying("InnerdoorOpen_d2"));
    ASSERT_GE(runUntil([&] { return clips->isPlaying("InnerdoorOpen_d2"); }, 3), 0);
    EXPECT_NEAR(w().time().time - seen, 2.0, 0.1);
    EXPECT_FLOAT_EQ(agent->speed, game::EnemyAIHexla::kPatrolSpeed);
    // The door's own component tags it "Untagged" while it swings; the ray then lets her go on.
    door->setTag("Untagged");
    ASSERT_GE(runUntil([&] { return hexla->transform().position().x > 10.6f; }, 8), 0)
        << "she stands at " << hexla->transform().position().x << ", " << hexla->transform().position().z;
    EXPECT_FALSE(ai->hexlaSeeDoor);
    EXPECT_EQ(targetName(), "SpiderRoomSpot");
}

TEST_F(HexlaHouseDoors, ALockedDoorIsRattledTriedAndGivenUpForAnotherWaypoint) {
    shut("innerdoorLocked", true);
    sendToSpiderRoom();
    // Locked, the door's obstacle takes the doorway out of the mesh; she stands before it on her
    // way (held where her path would have taken her through).
    putHexla(Vec3(7.2f, 7.0f, 3.5f), 90);
    agent->isStopped = true;
    ASSERT_GE(runUntil([&] { return ai->hexlaSeeLockedDoor; }, 2), 0);
    double seen = w().time().time;
    run(0.1f);
    EXPECT_TRUE(clips->isPlaying("InnerdoorLocked_d2"));
    EXPECT_FLOAT_EQ(agent->speed, 0);
    ASSERT_GE(runUntil([&] { return clips->isPlaying("InnerdoorOpen_d3"); }, 5), 0);  // she tries it
    EXPECT_NEAR(w().time().time - seen, 4.0, 0.1);
    EXPECT_FLOAT_EQ(agent->speed, game::EnemyAIHexla::kPatrolSpeed);  // and would walk on
    ASSERT_GE(runUntil([&] { return ai->stopSeeLockedDoor; }, 7), 0);
    EXPECT_NEAR(w().time().time - seen, 10.0, 0.1);
    EXPECT_FALSE(ai->hexlaSeeLockedDoor);
    EXPECT_FALSE(ai->hexlaHearObject);
    EXPECT_EQ(targetName().rfind("Nav", 0), 0u);  // a new waypoint
    EXPECT_EQ(ai->seeClosedDoorTimer, 0);
    run(3);
    EXPECT_FALSE(ai->hexlaSeeLockedDoor);  // she does not stop at it again
}
