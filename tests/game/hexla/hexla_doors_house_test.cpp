// Her door ray against the doors of the house, which react to her clips by themselves: she opens
// the shut bedroom door on her way and walks through once it has swung; the attic door she rattles,
// tries and opens, and it locks itself behind her; the back door, locked fast, she rattles and
// gives up.

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "game/house/Openable.h"
#include "tests/game/hexla/hexla_house_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_house;

namespace {

struct HexlaHouseDoors : HexlaHouse {
    GameObject* door = nullptr;
    engine::Animation* clips = nullptr;
    std::vector<std::pair<double, std::string>> tags;  // the door's tag whenever it changed
    float frame = 0.02f;                               // one fixed step a frame

    void watch(const char* path) {
        door = w().findPath(path);
        ASSERT_NE(door, nullptr);
        clips = door->getComponent<engine::Animation>();
        ASSERT_NE(clips, nullptr);
    }
    void step() {
        w().step(frame);
        if (tags.empty() || tags.back().second != door->tag()) tags.emplace_back(w().time().time, door->tag());
    }
    template <class F>
    double until(F done, float limit) {
        double t0 = w().time().time;
        while (w().time().time - t0 < limit) {
            step();
            if (done()) return w().time().time - t0;
        }
        return -1;
    }
    // Sends her from `from` (facing `yaw`) to a spot at `to` (no waypoint lies behind these doors).
    void send(Vec3 from, float yaw, Vec3 to) {
        run(0.1f);
        putPlayer(Vec3(11, 0, 17), 0);  // out of the way, in the yard
        putHexla(from, yaw);
        wake();
        GameObject* spot = w().createObject("Spot");
        spot->transform().setPosition(to);
        testing_support::setField(*ai, "target", spot->path());
        testing_support::setField(*ai, "waypointStop", false);
        testing_support::setField(*ai, "waypointStart", true);
        testing_support::setField(*ai, "timer", 0);
    }
    std::string tagHistory() const {
        std::string s;
        for (auto& [t, tag] : tags) s += " " + tag;
        return s;
    }
};

// The frame length: one fixed step a frame up to five, as when the game runs slowly. With several
// steps a frame she may take steps after the one she played the door's clip in before the door
// notices it on its pass: it still shows her its closed tag and stops her again.
struct HexlaHouseDoorsAtFrame : HexlaHouseDoors, ::testing::WithParamInterface<float> {};

}  // namespace

TEST_P(HexlaHouseDoorsAtFrame, SheOpensTheShutBedroomDoorAndWalksThroughOnceItHasSwung) {
    frame = GetParam();
    const double slack = frame + 0.05;
    watch("House/UpperFloor/DoorBedroom2/Door");
    EXPECT_EQ(door->tag(), "innerdoorClosed");
    send(Vec3(8.0f, 3.5f, 7.9f), 180, Vec3(8.5f, 3.5f, 4.0f));  // from the corridor into bedroom 2
    ASSERT_GE(until([&] { return testing_support::field<bool>(*ai, "hexlaSeeDoor"); }, 10), 0);
    double seen = w().time().time;
    run(0.5f);
    EXPECT_FLOAT_EQ(agent->speed, 0);  // she stands before it
    Vec3 stood = hexla->transform().position();
    EXPECT_GT(stood.z, 7.0f);
    ASSERT_GE(until([&] { return clips->isPlaying("InnerdoorOpen_d2"); }, 3), 0);
    EXPECT_NEAR(w().time().time - seen, 2.0, slack);
    step();
    // The door's own component: "Untagged" while it swings, which her ray lets her go on at.
    EXPECT_EQ(door->tag(), "Untagged");
    EXPECT_FALSE(testing_support::field<bool>(*ai, "hexlaSeeDoor"));
    ASSERT_GE(until([&] { return door->compareTag("innerdoorOpen"); }, 1.2f), 0);
    EXPECT_NEAR(w().time().time - seen, 3.0, slack);
    ASSERT_GE(until([&] { return hexla->transform().position().z < 5.0f; }, 8), 0)
        << "she stands at " << hexla->transform().position().x << ", " << hexla->transform().position().z;
    EXPECT_EQ(targetName(), "Spot");
    EXPECT_EQ(tagHistory(), " innerdoorClosed Untagged innerdoorOpen");
}

INSTANTIATE_TEST_SUITE_P(Frames, HexlaHouseDoorsAtFrame, ::testing::Values(0.02f, 0.04f, 0.06f, 0.08f, 0.1f),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param * 50 + 0.5f)) + "Steps";
                         });

TEST_F(HexlaHouseDoors, SheRattlesTheAtticDoorOpensItAndItLocksItselfBehindHer) {
    watch("House/Attic/DoorSpiderRoom/Door");
    EXPECT_EQ(door->tag(), "innerdoorLocked");
    auto* obstacle = door->getComponent<engine::NavMeshObstacle>();
    EXPECT_FALSE(obstacle->carving) << "her path runs through it, to rattle it";
    send(Vec3(4.0f, 7.0f, 3.5f), 90, Vec3(13.0f, 7.0f, 4.0f));  // into the spider room
    ASSERT_GE(until([&] { return testing_support::field<bool>(*ai, "hexlaSeeLockedDoor"); }, 10), 0);
    double seen = w().time().time;
    size_t rattles = 0;
    bool was = false;
    while (w().time().time - seen < 2.5) {
        step();
        bool now = clips->isPlaying("InnerdoorLocked_d2");
        rattles += now && !was;
        was = now;
    }
    EXPECT_GE(rattles, 1u);
    auto* audio = w().system<engine::Audio>();
    auto rattleSounds = audio->recorder()->count(engine::RecordingMixer::Kind::Start, "doorLocked");
    EXPECT_GE(rattleSounds, 1u) << "the attic door sounds to her rattle";
    EXPECT_LE(rattleSounds, 2u) << "once per latch";
    ASSERT_GE(until([&] { return clips->isPlaying("InnerdoorOpen_d3"); }, 3), 0);
    EXPECT_NEAR(w().time().time - seen, 4.0, 0.1);
    step();
    EXPECT_EQ(door->tag(), "Untagged");
    EXPECT_EQ(audio->recorder()->count(engine::RecordingMixer::Kind::Start, "doorUnlocked"), 1u);
    ASSERT_GE(until([&] { return hexla->transform().position().x > 11.0f; }, 6), 0) << "she walks into the room";
    ASSERT_GE(until([&] { return clips->isPlaying("InnerdoorClose_d3"); }, 5), 0) << "it shuts itself";
    ASSERT_GE(until([&] { return door->compareTag("innerdoorLocked"); }, 1.5f), 0);
    EXPECT_EQ(tagHistory(), " innerdoorLocked Untagged innerdoorOpen Untagged innerdoorLocked");
}

TEST_F(HexlaHouseDoors, TheLockedBackDoorHoldsHerSheRattlesItAndGivesItUp) {
    watch("House/GroundFloor/BackDoor/Door");
    EXPECT_EQ(door->tag(), "innerdoorLocked");
    auto* obstacle = door->getComponent<engine::NavMeshObstacle>();
    // She stands before it, facing it, as at the end of a path that can take her no further.
    send(Vec3(14.0f, 0, 10.0f), 0, Vec3(14.0f, 0, 15.0f));  // out into the yard
    EXPECT_TRUE(obstacle->carving) << "locked fast, it takes its doorway out of the mesh";
    agent->isStopped = true;
    ASSERT_GE(until([&] { return testing_support::field<bool>(*ai, "hexlaSeeLockedDoor"); }, 2), 0);
    double seen = w().time().time;
    run(0.1f);
    EXPECT_TRUE(clips->isPlaying("InnerdoorLocked_d2")) << "it shakes";
    ASSERT_GE(until([&] { return testing_support::field<bool>(*ai, "stopSeeLockedDoor"); }, 11), 0);
    EXPECT_NEAR(w().time().time - seen, 10.0, 0.1);
    EXPECT_FALSE(testing_support::field<bool>(*ai, "hexlaSeeLockedDoor"));
    EXPECT_EQ(targetName().rfind("Nav", 0), 0u);  // a new waypoint
    EXPECT_EQ(door->tag(), "innerdoorLocked");
    EXPECT_FALSE(door->getComponent<game::Openable>()->DoorOpen) << "none of her clips opens it";
    EXPECT_TRUE(obstacle->carving);
}
