// The prison cell's door, the steel door's slide lock and the remote-controlled lock of the small
// door.

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/ui/elements.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/house/PrisonCellDoor.h"
#include "game/house/RemoteButton.h"
#include "game/house/RemoteHintTimer.h"
#include "game/house/RemoteLockZone.h"
#include "game/house/SteelDoorSlideLock.h"
#include "tests/game/props_fixture.h"
#include "tests/support/fields.h"

using namespace props;

namespace {

// A trigger box whose component reaches its two halves by path, so "Skjutplatta/Del1" and
// "Skjutplatta/Del2" must keep matching the root's name and the children's names below. Each half
// has its own Animation with a single clip, which lets a test ask after each half's slide
// separately.
json slideLock() {
    json lock = boxAt("Skjutplatta", Vec3(5), "skjutplatta", true,
                      {comp("AudioSource"), comp("SkjutplattaDoor", {{"steelDoor", "SteelDoor"},
                                                                     {"lockDel1", "Skjutplatta/Del1"},
                                                                     {"lockDel2", "Skjutplatta/Del2"},
                                                                     {"unlockLjud", "unlock"}})});
    // boxAt is given only the root's own components, so the halves are attached to the finished
    // JSON here, before the scene is built from it.
    lock["children"] = {{{"name", "Del1"}, {"components", {comp("Animation", {{"clips", {"skjutPlatta"}}})}}},
                        {{"name", "Del2"}, {"components", {comp("Animation", {{"clips", {"skjutPlattaDel1"}}})}}}};
    return lock;
}

// A steel door that starts locked, its lock, and the things that may touch it. The two arrows are
// separate objects so that a second hit comes from another collider. Both slide clips are declared
// 0.8 s long, so they end before the lock object goes at about one second.
struct SlideLock : Pieces {
    game::SteelDoorSlideLock* lock;
    SlideLock()
        : Pieces(json::array({boxAt("Arrow", Vec3(0), "arrow"),
                              boxAt("Arrow2", Vec3(0), "arrow"),
                              boxAt("Player", Vec3(0), "Player"),
                              {{"name", "SteelDoor"}, {"tag", "steeldoorLocked"}},
                              slideLock()}),
                 {{"skjutPlatta", 0.8f}, {"skjutPlattaDel1", 0.8f}}, {"unlock"}) {
        // A plain pointer into the scene. It is good only while the "Skjutplatta" object lives,
        // and the lock removes that object about a second after it opens, so nothing may go
        // through `lock` after that.
        lock = get<game::SteelDoorSlideLock>("Skjutplatta");
    }
};

}  // namespace

// Contacts are handed straight to onTriggerEnter, so where the boxes stand plays no part. The tag
// of the touching collider decides what counts.
TEST(SlideLock, AShotOrAnArrowKnocksItOpenOnceAndTheSteelDoorBecomesAnInnerDoor) {
    // Each way of opening gets a new scene, because by the end of a pass the lock object has been
    // destroyed and the door's tag has changed.
    for (bool shot : {true, false}) {
        SCOPED_TRACE(shot ? "the shot" : "an arrow");
        SlideLock s;
        s.lock->onTriggerEnter(s.collider("Player"));
        s.step();
        EXPECT_EQ(s.find("SteelDoor")->tag(), "steeldoorLocked") << "the player's touch does nothing";
        if (shot) {
            // Writing the flag is only a request. The lock acts on it in the step below and puts
            // it back to false, which is why the flag is checked after that step.
            s.lock->doorUnlocked = true;  // what the shotgun's shot does
        } else {
            s.lock->onTriggerEnter(s.collider("Arrow"));
            // Both arrows land before the next step, so the second contact meets a lock that is
            // already hit but has not yet run a frame. The single "unlock" sound below shows that
            // the two hits count as one.
            s.lock->onTriggerEnter(s.collider("Arrow2"));  // a second arrow
        }
        s.step();
        EXPECT_FALSE(s.lock->doorUnlocked);
        EXPECT_EQ(s.find("SteelDoor")->tag(), "innerdoorClosed");
        EXPECT_TRUE(s.playing("Skjutplatta/Del1", "skjutPlatta"));
        EXPECT_TRUE(s.playing("Skjutplatta/Del2", "skjutPlattaDel1"));
        EXPECT_EQ(s.started("unlock"), 1u) << "it unlocks once";
        // Two looks bracket the removal: at about 0.9 s the object still stands, and at about 1.05
        // s it is gone, so the delay lies between them.
        s.seconds(0.9f);
        EXPECT_NE(s.find("Skjutplatta"), nullptr);
        s.seconds(0.15f);
        EXPECT_EQ(s.find("Skjutplatta"), nullptr) << "the lock is gone a second later";
    }
}

namespace {

// The remote's button with all it works on, tied together by object name. "LockOpen" starts off
// and "LockClosed" on, so an unlock shows as the two changing places. The button and the hint
// timer both name the same "Hint" object, which starts off, so a visible hint must come from a
// press.
struct Remote : Pieces {
    game::RemoteButton* remote;
    game::RemoteLockZone* zone;
    Remote()
        : Pieces(json::array(
                     {boxAt("Player", Vec3(0), "Player"),
                      boxAt("Hexla", Vec3(0), "hexla"),
                      {{"name", "SoundEffects"}, {"components", {comp("soundEffects", {{"remoteSound", "click"}})}}},
                      {{"name", "SmallDoor"}, {"tag", "smalldoorLocked"}},
                      boxAt("LockZone", Vec3(6), "Untagged", true, {comp("remoteLocktrigger")}),
                      {{"name", "Lamp"}, {"components", {comp("MeshRenderer", {{"shape", "box"}})}}},
                      {{"name", "LockCollider"}, {"components", {comp("BoxCollider")}}},
                      {{"name", "LockSound"}, {"active", false}},
                      {{"name", "LockOpen"}, {"active", false}},
                      {{"name", "LockClosed"}},
                      {{"name", "Hint"}, {"active", false}},
                      {{"name", "HintTimer"},
                       {"components", {comp("remoteTextScript", {{"needToGetCloserText", "Hint"}})}}},
                      {{"name", "RemoteButton"},
                       {"components",
                        {comp("Button"), comp("UseRemote", {{"doorLock", "LockZone"},
                                                            {"lamp", "Lamp"},
                                                            {"doorLockCollider", "LockCollider"},
                                                            {"lockSound", "LockSound"},
                                                            {"door", "SmallDoor"},
                                                            {"doorLockOpen", "LockOpen"},
                                                            {"doorLockClosed", "LockClosed"},
                                                            {"soundHolder", "SoundEffects"},
                                                            {"needToGetCloserText", "Hint"},
                                                            {"remoteTextHolder", "HintTimer"},
                                                            {"btn1", "RemoteButton"}})}}}}),
                 {}, {"click"}) {
        remote = get<game::RemoteButton>("RemoteButton");
        zone = get<game::RemoteLockZone>("LockZone");
    }
    // The tap goes through the engine's Button rather than to RemoteButton directly, so the link
    // between the two is tested as well. Each click also costs one frame, which the margins in the
    // timing checks have to absorb.
    void click() {
        get<engine::Button>("RemoteButton")->click();  // as a finger's tap does
        step();
    }
};

}  // namespace

// Presses fall at 0 s and 2 s. A countdown that ran from the first press would hide the hint at 3
// s, so finding it at 4.9 s proves that the second press restarted the wait, and 5.1 s lies just
// past the new end.
TEST(RemoteLock, AwayFromTheLockItShowsTheHintForThreeSecondsAfterTheLastPress) {
    Remote r;
    // Hexla's box enters the zone first. If she counted, the press below would unlock the door
    // instead of showing the hint.
    r.zone->onTriggerEnter(r.collider("Hexla"));
    EXPECT_FALSE(r.zone->playerNearDoorLock) << "only the player counts";
    r.click();
    EXPECT_TRUE(r.active("Hint"));
    EXPECT_EQ(r.started("click"), 1u);
    r.seconds(2);
    r.click();  // again, 2 s later
    r.seconds(2.9f);
    EXPECT_TRUE(r.active("Hint")) << "at 4.9 s it still shows";
    r.seconds(0.2f);
    EXPECT_FALSE(r.active("Hint")) << "gone 3 s after the second press";
    // The presses from afar showed a hint and nothing more: the door's tag is still the locked
    // one.
    EXPECT_EQ(r.find("SmallDoor")->tag(), "smalldoorLocked");
}

// One press inside the zone changes the door's tag, the pair of lock models, the lock's collider,
// its sound object and the lamp together, so all of them are checked after the same click.
TEST(RemoteLock, ByTheLockItUnlocksTheSmallDoorForGood) {
    Remote r;
    r.zone->onTriggerEnter(r.collider("Player"));
    EXPECT_TRUE(r.zone->playerNearDoorLock);
    r.click();
    EXPECT_EQ(r.find("SmallDoor")->tag(), "smalldoorClosed");
    EXPECT_TRUE(r.active("LockOpen"));
    EXPECT_FALSE(r.active("LockClosed"));
    EXPECT_FALSE(r.active("LockCollider"));
    EXPECT_TRUE(r.active("LockSound"));
    EXPECT_EQ(r.get<engine::MeshRenderer>("Lamp")->color(), engine::Color(0, 1, 0, 1));
    EXPECT_FALSE(r.active("Hint"));

    // Later presses only click, near or far.
    r.find("SmallDoor")->setTag("smalldoorOpen");
    // The tag was set to "smalldoorOpen" by hand just before. Another unlock would write
    // "smalldoorClosed" over it, so the tag lasting through both clicks shows that the unlocking
    // runs once.
    r.click();
    r.zone->onTriggerExit(r.collider("Player"));
    EXPECT_FALSE(r.zone->playerNearDoorLock);
    // This press comes from outside the zone, where a door still locked would have brought up the
    // hint.
    r.click();
    EXPECT_EQ(r.find("SmallDoor")->tag(), "smalldoorOpen");
    EXPECT_FALSE(r.active("Hint"));
    // One click sound for the unlocking press and one for each of the two later ones.
    EXPECT_EQ(r.started("click"), 3u);
}

namespace {

// The cell: its door (clips, sounds, body, mesh collider), its springs with their sparkles, the
// bars, the trigger inside and the camera's trigger; Hexla's brain, off.
struct Cell : Pieces {
    // Belongs to the "prisonDoor" object, which is destroyed once the fallen door's time is up.
    // After that this pointer must not be used.
    game::PrisonCellDoor* door;
    game::EnemyAIHexla* ai;
    Cell()
        : Pieces(
              json::array(
                  {{{"name", "HexlaParent"},
                    {"tag", "hexla"},
                    {"components", {comp("EnemyAIHexla", {{"enabled", false}})}}},
                   boxAt("Hexla", Vec3(0), "hexla"),
                   boxAt("Player", Vec3(0), "Player"),
                   {{"name", "Sprint1"}, {"tag", "sprint1"}, {"children", {{{"name", "Sparkle1"}, {"active", false}}}}},
                   {{"name", "Sprint2"}, {"tag", "sprint2"}, {"children", {{{"name", "Sparkle2"}, {"active", false}}}}},
                   {{"name", "Bars"}, {"components", {comp("BoxCollider", {{"enabled", false}})}}},
                   {{"name", "BarsColliders"}},
                   {{"name", "CameraSeeTrigger"}},
                   {{"name", "prisonDoor"},
                    {"tag", "Untagged"},
                    {"components",
                     {comp("AudioSource"),
                      comp("Animation", {{"clips", {"prisondoorOpen", "prisondoorClose", "prisondoorLocked"}}}),
                      comp("Rigidbody", {{"isKinematic", true}}), comp("MeshCollider"),
                      comp("prisonDoorOpenClose", {{"doorOpen", "open"},
                                                   {"doorClose", "close"},
                                                   {"sprint1", "Sprint1"},
                                                   {"sprint2", "Sprint2"},
                                                   {"sparcle1", "Sprint1/Sparkle1"},
                                                   {"sparcle2", "Sprint2/Sparkle2"},
                                                   {"galler", "Bars"},
                                                   {"gallerColliders", "BarsColliders"},
                                                   {"doorTrigger", "DoorTrigger"},
                                                   {"camSeeTrigger", "CameraSeeTrigger"},
                                                   {"hexla", "HexlaParent"}})}}},
                   boxAt("DoorTrigger", Vec3(0), "Untagged", true,
                         {comp("CellDoorTrigger", {{"door", "prisonDoor"}})})}),
              {{"prisondoorOpen", 1}, {"prisondoorClose", 1}, {"prisondoorLocked", 0.5f}}, {"open", "close"}) {
        door = get<game::PrisonCellDoor>("prisonDoor");
        ai = get<game::EnemyAIHexla>("HexlaParent");
        // The trigger is built active and then turned off, so finding it active after the door has
        // shut shows that the door turned it on.
        find("DoorTrigger")->setActive(false);
    }
    // Has no null check, so the object must still exist. Once a test has destroyed "Sprint1", its
    // tag can't be asked for.
    std::string tag(const char* o) { return find(o)->tag(); }
    // What the camera does as it sees the player in the cell.
    void shut() {
        // Shutting is two flags and a clip, with no call to a closing method. The door follows its
        // own Animation: one step after the clip starts it already counts as closed and plays its
        // sound.
        testing_support::setField(*ai, "playerInPrison", true);
        door->doorLocked = true;
        get<engine::Animation>("prisonDoor")->play("prisondoorClose");
    }
    // Passes the collider of "Hexla", not of "HexlaParent", which holds the brain. Both carry the
    // tag "hexla", but only the former is built with a box.
    void hexlaWalksIn() { get<game::CellDoorTrigger>("DoorTrigger")->onTriggerEnter(collider("Hexla")); }
    bool inPrison() { return testing_support::field<bool>(*ai, "playerInPrison"); }
};

}  // namespace

// Follows one closing through its stages: swinging, locked, sparkling, rattled. The checks rely on
// this order, since each stage starts from the state the one before it left.
TEST(CellDoor, TheCameraShutsItLockedASecondLaterAndTheSparklesShowTheSpringsHalfAMinuteOn) {
    Cell c;
    c.shut();
    c.step();
    EXPECT_FALSE(c.door->DoorOpen);
    EXPECT_EQ(c.tag("prisonDoor"), "Untagged") << "while it swings";
    EXPECT_EQ(c.started("close"), 1u);
    // The closing clip lasts 1 s, so this wait ends just after it. Only then does the door get its
    // locked tag and the trigger inside come on.
    c.seconds(1.05f);
    EXPECT_EQ(c.tag("prisonDoor"), "prisondoorlocked");
    EXPECT_TRUE(c.active("DoorTrigger"));
    // shut() set doorLocked to true, and the door has cleared it by the time it settles. So when
    // it is true again at the end of the test, the rattle has set it.
    EXPECT_FALSE(c.door->doorLocked || c.door->DoorMoving);
    EXPECT_EQ(c.tag("Sprint1"), "sprint1");
    EXPECT_FALSE(c.active("Sprint1/Sparkle1"));
    // The sparkles were off at about 1.05 s and are on at about 31 s. The check shows that they
    // come on within this wait, not at which moment.
    c.seconds(30);
    EXPECT_TRUE(c.active("Sprint1/Sparkle1"));
    EXPECT_TRUE(c.active("Sprint2/Sparkle2"));

    // The rattle latches once.
    c.get<engine::Animation>("prisonDoor")->play("prisondoorLocked");
    // One step is enough for the door to notice the rattle clip, which lasts 0.5 s and is still
    // playing here.
    c.step();
    EXPECT_TRUE(c.door->doorLocked);
}

TEST(CellDoor, HexlaOpensItOnlyWhenSheComesForThePlayer) {
    // Each of the three fields alone must be reason enough to open, so every pass sets at most one
    // of them in a new cell. The pass that sets none is the control.
    for (const char* why : {"", "seePlayer", "hexlaIsFollow", "hexlaHearObject"}) {
        SCOPED_TRACE(*why ? why : "she neither sees, chases nor hears");
        Cell c;
        c.shut();
        // Waits out the 1 s closing clip, so she meets a door that is shut and locked, with the
        // trigger inside switched on.
        c.seconds(1.1f);
        if (*why) testing_support::setField(*c.ai, why, true);
        c.hexlaWalksIn();
        c.step();
        if (!*why) {
            EXPECT_TRUE(c.inPrison());
            EXPECT_FALSE(c.door->DoorOpen);
            EXPECT_EQ(c.tag("prisonDoor"), "prisondoorlocked");
            // In the control pass the door stays shut, so the checks on opening below don't apply.
            continue;
        }
        // Opening also ends the imprisonment: the player's flag in her brain is cleared and both
        // triggers, the one inside and the camera's, go off.
        EXPECT_FALSE(c.inPrison());
        EXPECT_TRUE(c.door->DoorOpen);
        EXPECT_FALSE(c.active("DoorTrigger"));
        EXPECT_FALSE(c.active("CameraSeeTrigger"));
        EXPECT_EQ(c.started("open"), 1u);
        // The opening clip also lasts 1 s, and the springs' tags are read once it has run out.
        c.seconds(1.05f);
        EXPECT_EQ(c.tag("Sprint1"), "Untagged") << "the springs are out of reach once it is open";
        EXPECT_EQ(c.tag("Sprint2"), "Untagged");
    }
}

TEST(CellDoor, OneSpringOutKeepsItShutWithTheOtherSparklingBothOutLetItFallAndGo) {
    Cell c;
    c.shut();
    c.seconds(1.1f);
    // The flag is what tells the door that a spring is off. The object is then destroyed as well,
    // and its sparkle is a child of it, so the door has to live through the sparkle time with its
    // first spring's objects gone.
    c.door->sprint1Bort = true;
    c.w().destroy(c.find("Sprint1"));  // the spring's own timer takes it away
    // Runs to about 32 s after the shutting, past the half minute, so the remaining spring must be
    // sparkling while the door is still locked and kinematic.
    c.seconds(31);
    EXPECT_EQ(c.tag("prisonDoor"), "prisondoorlocked");
    EXPECT_TRUE(c.kinematic("prisonDoor"));
    EXPECT_TRUE(c.active("Sprint2/Sparkle2"));

    c.door->sprint2Bort = true;
    // One step after the second spring the door counts as free and the bars change over: the
    // "Bars" collider, disabled in the scene, is on, and "BarsColliders" is off. The player still
    // counts as imprisoned until the door comes loose.
    c.step();
    EXPECT_TRUE(c.door->doorFree);
    EXPECT_TRUE(c.get<engine::Collider>("Bars")->enabled());
    EXPECT_FALSE(c.active("BarsColliders"));
    EXPECT_FALSE(c.active("CameraSeeTrigger"));
    EXPECT_TRUE(c.inPrison());
    // Just past the two seconds between the last spring and the fall. Here the body stops being
    // kinematic, the player's flag clears and the locked tag goes.
    c.seconds(2.05f);
    EXPECT_FALSE(c.inPrison());
    EXPECT_FALSE(c.kinematic("prisonDoor"));
    // Physics engines commonly can't simulate a moving body with a concave mesh, so the collider
    // has to be convex by the time the body is let loose.
    EXPECT_TRUE(c.get<engine::MeshCollider>("prisonDoor")->convex);
    EXPECT_EQ(c.tag("prisonDoor"), "Untagged");
    // The 15 s count from the moment the door comes loose, which is about 17 s after the second
    // spring.
    c.seconds(15.1f);
    EXPECT_EQ(c.find("prisonDoor"), nullptr);
}
