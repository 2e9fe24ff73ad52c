// The doors, drawers and lids: each member notices its own clips, plays its sounds, rests
// "Untagged" while it moves and takes its final tag after its delay whatever happened meanwhile.

#include "engine/physics/character_controller.h"
#include "engine/services/settings.h"
#include "game/house/DoorStopCarve.h"
#include "game/house/LockerDoor.h"
#include "game/house/SwingDoor.h"
#include "tests/game/house/openables_fixture.h"

using namespace openables_test;

namespace {

// Turns seconds into a number of frames for step(); it has to match the time that one step
// advances.
constexpr float kFrame = 1.0f / 60;

// What one member is expected to do in a full open and close. A null sound means that the move is
// silent; in the table both sounds of a row are null or neither is.
struct Cycle {
    const char* cls;
    const char* closedTag;
    const char* openTag;
    const char* openClip;
    const char* closeClip;
    // Seconds from noticing the clip to the final tag, the same for opening and closing.
    float delay;
    const char* openSound;
    const char* closeSound;
    bool colliderOff;  // its collider is off while it moves
    // Whether its obstacle carves from the start of opening until it is shut again.
    bool carves;
};

// clang-format off
const Cycle kCycles[] = {
    {"OpenCloseDoors", "innerdoorClosed", "innerdoorOpen", "InnerdoorOpen_d2", "InnerdoorClose_d2", 1, "sOpen", "sClose", false, true},
    {"OpenCloseSmallDoors", "smalldoorClosed", "smalldoorOpen", "SmallDoorOpen_d1", "SmallDoorClose_d1", 1, "sOpen", "sClose", false, true},
    {"OpenCloseGarde1", "garde1Closed", "garde1Open", "Garde1Open_d1", "Garde1Close_d1", 0.5f, "sLjud", "sLjud2", true, true},
    {"OpenCloseKitchenDoor1", "kitchenDoor1Closed", "kitchenDoor1Open", "KitchenDoor1Open", "KitchenDoor1Close", 0.5f, "sLjud", "sLjud", true, true},
    {"OpenCloseKitchenDoor2", "kitchenDoor2Closed", "kitchenDoor2Open", "KitchenDoor2Open", "KitchenDoor2Close", 0.5f, "sLjud", "sLjud", true, false},
    {"OpenCloseKyl", "kylClosed", "kylOpen", "KylOpen", "KylClose", 0.5f, "sLjud", "sLjud", true, true},
    {"openCloseVitrindoorR", "vitrindoorRclosed", "vitrindoorRopen", "VitrindoorHallOpen", "VitrindoorHallClose", 1, "sLjud", "sLjud", true, true},
    {"openCloseVitrindoorL", "vitrindoorLclosed", "vitrindoorLopen", "VitrindoorHallLOpen", "VitrindoorHallLClose", 1, "sLjud", "sLjud", true, true},
    {"openCloseVitrindoorVRL", "vitrindoorVRLclosed", "vitrindoorVRLopen", "VitrindoorVRLOpen", "VitrindoorVRLClose", 1, "sLjud", "sLjud", true, true},
    {"openCloseVitrindoorVRR", "vitrindoorVRRclosed", "vitrindoorVRRopen", "VitrindoorVRROpen", "VitrindoorVRRClose", 1, "sLjud", "sLjud", true, true},
    {"OpenCloseLoda1", "loda1Closed", "loda1Open", "Loda1Open", "Loda1Close", 0.5f, "sUt", "sIn", false, false},
    {"OpenCloseLoda2", "loda2Closed", "loda2Open", "Loda2Open", "Loda2Close", 0.5f, "sUt", "sIn", false, false},
    {"openCloseBaklucka", "bakluckaClosed", "bakluckaOpen", "bakluckaOpen", "bakluckaClose", 1, "sOpen", "sClose", false, false},
    {"openCloseMotorhuv", "motorhuvClosed", "motorhuvOpen", "motorhuvOpen", "motorhuvClose", 1, "sOpen", "sClose", false, false},
    {"OpenCloseOldDoor", "doorClosed", "doorOpen", "InnerdoorOpen", "InnerdoorClose", 2, nullptr, nullptr, true, false},
    {"OpenCloseLeftOldDoor", "doorLeftClosed", "doorLeftOpen", "InnerdoorLeftOpen", "InnerdoorLeftClose", 2, nullptr, nullptr, true, false},
};
// clang-format on

size_t allSounds(DoorWorld& w) { return game_test::started(w.t); }

}  // namespace

// Runs each row in a fresh world through open, close and a needless second close. The timing is
// checked in frames on both sides of the delay, so a tag written too early fails as well as one
// written too late.
TEST(Openables, EachMemberOpensAndClosesThroughItsUntaggedMovesWithItsSounds) {
    for (const Cycle& c : kCycles) {
        SCOPED_TRACE(c.cls);
        DoorWorld w;
        w.load(c.cls, c.closedTag);
        // The added half rounds to the nearest frame, as the cast alone could cut 59.99 to 59. A
        // delay of 0.5 s gives 30 frames, 1 s gives 60 and 2 s gives 120.
        int delayFrames = static_cast<int>(c.delay / kFrame + 0.5f);

        w.play(c.openClip);
        w.t.step();
        EXPECT_EQ(w.tag(), "Untagged");
        EXPECT_TRUE(w.openable->DoorOpen);
        EXPECT_EQ(allSounds(w), c.openSound ? 1u : 0u);
        if (c.openSound) {
            EXPECT_EQ(w.sounds(c.openSound), 1u);
        }
        EXPECT_EQ(w.solid()->enabled(), !c.colliderOff);
        EXPECT_EQ(w.obstacle->carving, c.carves);
        // With the step above, a 1 s delay has now run 59 of its 60 frames; the next 3 steps bring
        // it to 62, past the end.
        w.t.step(delayFrames - 2);
        EXPECT_EQ(w.tag(), "Untagged") << "before its delay";
        w.t.step(3);
        EXPECT_EQ(w.tag(), c.openTag);
        EXPECT_TRUE(w.solid()->enabled());
        EXPECT_EQ(allSounds(w), c.openSound ? 1u : 0u) << "one sound per move, though the clip plays on";

        // After a 0.5 s delay the 0.9 s open clip is still playing. This second lets it end before
        // the close clip starts.
        w.t.step(60);
        w.play(c.closeClip);
        w.t.step();
        EXPECT_EQ(w.tag(), "Untagged");
        EXPECT_FALSE(w.openable->DoorOpen);
        if (c.closeSound) {
            // The total covers both moves, so a member with one sound for both has started it
            // twice by now.
            EXPECT_EQ(w.sounds(c.closeSound), std::string(c.closeSound) == c.openSound ? 2u : 1u);
        }
        EXPECT_EQ(w.solid()->enabled(), !c.colliderOff);
        EXPECT_EQ(w.obstacle->carving, c.carves) << "it carves until it is shut";
        w.t.step(delayFrames + 1);
        EXPECT_EQ(w.tag(), c.closedTag);
        EXPECT_FALSE(w.obstacle->carving);
        EXPECT_TRUE(w.solid()->enabled());

        // A close clip on a shut member changes nothing in it.
        size_t before = allSounds(w);
        // Lets the first close clip run out, so that the second is a new start and not the same
        // one going on.
        w.t.step(60);
        w.play(c.closeClip);
        // 2.5 s is longer than the longest delay in the table, 2 s, so a tag or sound that came
        // late would still be caught.
        w.t.step(static_cast<int>(2.5f / kFrame));
        EXPECT_EQ(w.tag(), c.closedTag);
        EXPECT_FALSE(w.openable->DoorOpen);
        EXPECT_EQ(allSounds(w), before);
    }
}

TEST(Openables, ClosedWhileItsOpenDelayRunsEachMemberEndsShut) {
    // The day's reset may close a member that is still opening: the open routine writes its tag
    // when its delay ends, and the closed routine, started later, has the last word.
    for (const Cycle& c : kCycles) {
        SCOPED_TRACE(c.cls);
        DoorWorld w;
        w.load(c.cls, c.closedTag);
        w.play(c.openClip);
        w.t.stepSeconds(0.2f);
        // At 0.2 s the 0.9 s open clip is still playing; stopping it leaves the close clip as the
        // one to notice.
        w.clips->stop();
        w.play(c.closeClip);
        w.t.step();
        EXPECT_FALSE(w.openable->DoorOpen);
        // With a 1 s delay the open routine ends at 1.0 s and the closed one at about 1.2 s. This
        // stops at about 1.12 s, between the two, and the 0.25 s below goes past both.
        w.t.stepSeconds(c.delay - 0.1f);
        EXPECT_EQ(w.tag(), c.openTag) << "the open routine still writes its tag";
        w.t.stepSeconds(0.25f);
        EXPECT_EQ(w.tag(), c.closedTag);
        EXPECT_FALSE(w.obstacle->carving);
        EXPECT_TRUE(w.solid()->enabled());
    }
}

TEST(Openables, InPracticeOnlyTheInnerSmallAndAtticDoorsSwitchTheirObstacleOff) {
    const std::pair<const char*, bool> cases[] = {
        {"OpenCloseDoors", true},     {"OpenCloseSmallDoors", true}, {"OpenCloseDoorVind", true},
        {"OpenCloseBackdoor", false}, {"OpenCloseGarde1", false},    {"OpenCloseKyl", false},
        {"OpenCloseLoda1", false},    {"openCloseMotorhuv", false},  {"OpenCloseOldDoor", false},
    };
    for (auto [cls, off] : cases) {
        // Each class runs in both settings, so a false row shows that its obstacle stays on in 4
        // too, and a true row that it goes off in 4 and not in 0.
        for (int diff : {0, 4}) {
            SCOPED_TRACE(std::string(cls) + " in difficulty " + std::to_string(diff));
            DoorWorld w;
            // Set before load(), because the obstacle is checked right after it, with no further
            // step.
            w.t.world->settings().setInt("DiffData", diff);
            w.load(cls, "innerdoorClosed");
            EXPECT_EQ(w.obstacle->enabled(), !(off && diff == 4));
        }
    }
}

TEST(Openables, AnInnerDoorOpensWithTheUnlockSoundFromLockedAndRattlesOnlyToHerClip) {
    DoorWorld w;
    w.load("OpenCloseDoors", "innerdoorLocked");
    // The player's rattle clip is not the one the inner door watches: it makes no sound.
    w.play("InnerdoorLocked_d2");
    w.t.step();
    EXPECT_EQ(w.sounds("sRattle"), 0u);
    // Longer than the 0.4 s rattle, so the first clip is over before the next one is played.
    w.t.stepSeconds(0.5f);
    w.play("InnerdoorLocked");  // hers, at a steel door
    w.t.step();
    EXPECT_EQ(w.sounds("sRattle"), 1u);
    EXPECT_TRUE(w.openable->doorLocked);
    // The latch holds for about 1 s: set when the rattle is noticed, gone after 1.05 s. It has to
    // be clear before the door is opened below.
    w.t.stepSeconds(1.05f);
    EXPECT_FALSE(w.openable->doorLocked);

    // The tag is still innerdoorLocked here, and that makes the opening play the unlock sound in
    // place of the open sound.
    w.play("InnerdoorOpen_d2");
    w.t.step();
    EXPECT_EQ(w.sounds("sUnlock"), 1u);
    EXPECT_EQ(w.sounds("sOpen"), 0u);
    w.t.stepSeconds(1.05f);
    EXPECT_EQ(w.tag(), "innerdoorOpen");
}

// Follows the attic door through a whole round with one clip played by the test; the close clip is
// started by the door itself. It ends with the locked tag it began with, not a closed one.
TEST(Openables, TheAtticDoorUnlocksForHerOpensAndLocksItselfAgain) {
    DoorWorld w;
    w.load("OpenCloseDoorVind", "innerdoorLocked");
    w.play("InnerdoorOpen_d3");
    w.t.step();
    // Taken after the step in which the door noticed its clip, so the times below count from the
    // start of its delay.
    double t0 = w.t.world->time().time;
    EXPECT_EQ(w.sounds("sUnlock"), 1u);
    EXPECT_EQ(w.tag(), "Untagged");
    w.t.stepSeconds(1.05f);
    EXPECT_EQ(w.tag(), "innerdoorOpen");
    EXPECT_TRUE(w.obstacle->carving);
    while (!w.clips->isPlaying("InnerdoorClose_d3") && w.t.world->time().time - t0 < 6) w.t.step();
    // 1 s of opening plus 3 s standing open makes 4 s. The loop above gives up at 6 s, so a door
    // that never closes fails here instead of hanging the test.
    EXPECT_NEAR(w.t.world->time().time - t0, 4.0, 0.05) << "it plays its own close clip 3 s after it opened";
    // The close clip is already playing when the loop ends; one more frame lets the door notice it
    // and start its sound.
    w.t.step();
    EXPECT_EQ(w.sounds("sClose"), 1u);
    w.t.stepSeconds(1.05f);
    EXPECT_EQ(w.tag(), "innerdoorLocked");
    EXPECT_FALSE(w.obstacle->carving) << "it lets her path through again, to rattle it";
}

TEST(Openables, ARattleSoundsOncePerLatch) {
    // (member, rattle clip, latch, gap between two rattles, sounds heard)
    struct Case {
        const char* cls;
        const char* tag;
        const char* clip;
        float gap;
        size_t sounds;
    };
    const Case cases[] = {
        {"OpenCloseDoorVind", "innerdoorLocked", "InnerdoorLocked_d2", 1.0f, 1},
        {"OpenCloseDoorVind", "innerdoorLocked", "InnerdoorLocked_d2", 1.4f, 2},
        {"OpenCloseDoors", "steeldoorLocked", "InnerdoorLocked", 0.8f, 1},
        {"OpenCloseDoors", "steeldoorLocked", "InnerdoorLocked", 1.1f, 2},
        {"OpenCloseSmallDoors", "smalldoorLocked", "SmallDoorLocked", 0.9f, 1},
        {"OpenCloseSmallDoors", "smalldoorLocked", "SmallDoorLocked", 1.1f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + " " + std::to_string(c.gap));
        DoorWorld w;
        w.load(c.cls, c.tag);
        w.play(c.clip);
        // Even the shortest gap, 0.8 s, outlasts the 0.4 s clip, so the second play() starts it
        // anew and the latch alone decides whether it is heard.
        w.t.stepSeconds(c.gap);
        w.play(c.clip);
        w.t.step(2);
        EXPECT_EQ(w.sounds("sRattle"), c.sounds);
        EXPECT_EQ(w.tag(), c.tag);
    }
}

TEST(Openables, ADoorThatStaysShutForHerCarvesWhileItIsLocked) {
    // Our agents walk their path through anything that does not carve: a locked door that none
    // of her clips opens holds her by its own obstacle; unlocked, it lets her path through to it.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"OpenCloseDoors", "innerdoorLocked", true},       {"OpenCloseDoors", "steeldoorLocked", true},
        {"OpenCloseDoors", "innerdoorClosed", false},      {"OpenCloseSmallDoors", "smalldoorLocked", true},
        {"OpenCloseSmallDoors", "smalldoorClosed", false}, {"OpenCloseDoorVind", "innerdoorLocked", false},
        {"OpenCloseBackdoor", "innerdoorLocked", true},    {"OpenCloseOldDoor", "doorClosed", false},
    };
    // Load() has run one frame, so the obstacle already follows the tag. The attic door is the
    // locked one that does not carve, since her own clip opens it.
    for (auto [cls, tag, holds] : cases) {
        SCOPED_TRACE(std::string(cls) + " " + tag);
        DoorWorld w;
        w.load(cls, tag);
        EXPECT_EQ(w.obstacle->carving, holds);
    }
    DoorWorld w;
    w.load("OpenCloseDoors", "innerdoorClosed");
    // From here the tag is changed on a running door, which shows that carving follows the tag
    // after the start as well.
    w.door->setTag("innerdoorLocked");  // the morning locks a room door
    w.t.step();
    EXPECT_TRUE(w.obstacle->carving);
    w.door->setTag("innerdoorClosed");  // a key opens its lock
    w.t.step();
    EXPECT_FALSE(w.obstacle->carving);
}

// A blocked door still swings its collider off and on and still tells its stop to carve, but the
// tag it took at the start outlasts both moves. Opening gives the collider back after 2 s, closing
// after 1 s.
TEST(Openables, ABlockedOldDoorKeepsItsTagAndOnlyGetsItsColliderBack) {
    DoorWorld w;
    // Loaded before the door, whose `doorStop` field names it.
    w.t.load(R"({"objects": [{"name": "Stop", "components": [
        {"type": "NavMeshObstacle", "shape": "box"}, {"type": "enableDisableCarve"}]}]})");
    w.load("OpenCloseOldDoor", "doorClosed", {{"doorStop", "Stop"}, {"DoorBlocked", true}});
    auto* stop = w.t.find("Stop")->getComponent<game::DoorStopCarve>();
    auto* stopObstacle = w.t.find("Stop")->getComponent<engine::NavMeshObstacle>();
    EXPECT_EQ(w.tag(), "doorLockedNoKey");
    w.play("InnerdoorOpen");
    w.t.step();
    EXPECT_EQ(w.tag(), "doorLockedNoKey");
    EXPECT_TRUE(stop->doorOpenCarve);
    // The door sets the stop's flag in the frame it notices the clip; the stop's obstacle is
    // checked one frame later, when the stop has had a turn to act on it.
    w.t.step();
    EXPECT_TRUE(stopObstacle->carving);
    EXPECT_FALSE(w.solid()->enabled());
    w.t.stepSeconds(2.1f);
    EXPECT_EQ(w.tag(), "doorLockedNoKey");
    EXPECT_TRUE(w.solid()->enabled());

    w.play("InnerdoorClose");
    w.t.step();
    EXPECT_FALSE(w.solid()->enabled());
    EXPECT_FALSE(stop->doorOpenCarve);
    w.t.stepSeconds(0.9f);
    EXPECT_FALSE(w.solid()->enabled());
    // The two waits bracket 1 s: with the step after play(), the collider is still off at about
    // 0.92 s and on again at about 1.07 s.
    w.t.stepSeconds(0.15f);
    EXPECT_TRUE(w.solid()->enabled()) << "after 1 s, not 2";
    // Goes past the 2 s at which a door that is not blocked would take its closed tag.
    w.t.stepSeconds(2);
    EXPECT_EQ(w.tag(), "doorLockedNoKey");
}

namespace {
// A player beside the door's leaf, walking into it.
struct DoorAndPlayer : DoorWorld {
    GameObject* player = nullptr;
    engine::CharacterController* cc = nullptr;
    // The player starts 1.2 m before the leaf, well clear of the trigger, whose near face is at z
    // -0.3. With a radius of 0.3 he reaches it when his centre passes z -0.6.
    void setUp(const char* cls, const char* tag) {
        load(cls, tag);
        auto errors = t.load(R"({"objects": [{"name": "Player", "tag": "Player", "position": [0, 0, -1.2],
            "components": [{"type": "CharacterController", "height": 1.8, "radius": 0.3, "center": [0, 0.9, 0]}]}]})");
        for (auto& e : errors) ADD_FAILURE() << e;
        player = t.find("Player");
        cc = player->getComponent<engine::CharacterController>();
        t.step();
    }
    // Walks up to 1.6 m towards +z through the leaf at z 0; the z it ends at.
    float walkIn() {
        // 40 moves of 0.04 m would end at z 0.4. The leaf's near face is at -0.05, so a player
        // with radius 0.3 is stopped at about -0.35; the tests take -0.2 and 0.2 as limits between
        // the two. Each move gets its own frame, so the door can react to the entry before the
        // player reaches the leaf.
        for (int i = 0; i < 40; ++i) {
            cc->move(engine::Vec3(0, -0.01f, 0.04f));
            t.step();
        }
        return player->transform().position().z;
    }
    // Takes the player out of the trigger and gives the door two frames to notice it, so that the
    // next walk counts as a new entry. It also resets the height, which the downward part of each
    // move may have changed.
    void back() {
        player->transform().setPosition(engine::Vec3(0, 0, -1.2f));
        t.step(2);
    }
};
}  // namespace

// Walks in three times: at the shut door, while it swings, and once it rests open. Whether the
// player collides is settled by the door's state when he enters the trigger.
TEST(Openables, APlayerWhoWalksIntoAMovingDoorPassesAndCollidesAgainAfterANewEntryAtRest) {
    for (const char* cls : {"OpenCloseDoors", "OpenCloseSmallDoors"}) {
        SCOPED_TRACE(cls);
        DoorAndPlayer w;
        w.setUp(cls, cls == std::string("OpenCloseDoors") ? "innerdoorClosed" : "smalldoorClosed");
        EXPECT_LT(w.walkIn(), -0.2f) << "the shut door stops the player";
        w.back();
        w.play(cls == std::string("OpenCloseDoors") ? "InnerdoorOpen_d2" : "SmallDoorOpen_d1");
        w.t.step();
        // He reaches the trigger after about 15 moves, 0.25 s into a swing of 1 s, so the door is
        // surely still moving.
        EXPECT_GT(w.walkIn(), 0.2f) << "entering while it swings, the player passes";
        // The swing ends while the player still stands in the trigger at about z 0.4; he has to
        // leave and come back before the leaf stops him again.
        w.t.stepSeconds(1.1f);
        w.back();
        w.t.step();
        EXPECT_LT(w.walkIn(), -0.2f) << "a new entry at rest collides again";
    }
}

// The swing door opens to one side and closes with the clip of the other, then breaks once its
// health is gone. The locker notices both of its clips but changes its tag only on opening.
TEST(Openables, TheTwoWayDoorAndTheLockerNoticeTheirClips) {
    DoorWorld w;
    w.t.load(R"({"objects": [{"name": "Stop"}]})");
    w.load("OpenCloseDoorV", "innerdoorHClosed", {{"doorStop", "Stop"}});
    auto* v = w.door->getComponent<game::SwingDoor>();
    EXPECT_FLOAT_EQ(v->doorHealth, 100);
    w.play("InnerDoorVOpen");
    w.t.step();
    EXPECT_EQ(w.tag(), "Untagged");
    w.t.stepSeconds(1.05f);
    EXPECT_EQ(w.tag(), "innerdoorVOpen");
    w.play("InnerDoorHClose");
    w.t.stepSeconds(1.1f);
    EXPECT_EQ(w.tag(), "innerdoorHClosed");
    // Set straight on the component; the door looks at its health in its next frame and does all
    // of the following in that one step.
    v->doorHealth = 0;
    w.t.step();
    EXPECT_TRUE(v->doorDead);
    EXPECT_TRUE(w.clips->isPlaying("InnerDoorVSmash"));
    EXPECT_FALSE(w.solid()->enabled());
    EXPECT_FALSE(w.t.find("Stop")) << "its door stop is switched off";
    EXPECT_EQ(w.sounds("sDead"), 1u);
    // The broken door stays for 10 s: still there at about 9.9 s, gone at about 10.1 s. The world
    // is asked by name, since `w.door` is not updated when the object goes.
    w.t.stepSeconds(9.9f);
    EXPECT_NE(w.t.find("Door"), nullptr);
    w.t.stepSeconds(0.2f);
    EXPECT_EQ(w.t.find("Door"), nullptr);

    DoorWorld l;
    l.load("lockerdoorscript", "locker");
    auto* locker = l.door->getComponent<game::LockerDoor>();
    l.play("LockerDoorOpen");
    l.t.step();
    EXPECT_TRUE(locker->doorOpen);
    EXPECT_EQ(l.tag(), "Untagged");
    // The tag is put back by hand, so the check after closing can tell a tag left alone from one
    // set to "Untagged" again.
    l.door->setTag("locker");
    l.play("LockerDoorClose");
    l.t.step();
    EXPECT_FALSE(locker->doorOpen);
    EXPECT_EQ(l.tag(), "locker") << "closing leaves its tag";
}
