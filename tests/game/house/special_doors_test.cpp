// The steel door's slide lock and the remote-controlled lock of the small door.

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/ui/elements.h"
#include "game/house/RemoteButton.h"
#include "game/house/RemoteHintTimer.h"
#include "game/house/RemoteLockZone.h"
#include "game/house/SteelDoorSlideLock.h"
#include "tests/game/set_pieces_fixture.h"

using namespace set_pieces;

namespace {

// The lock is a parent with two moving parts as children, which its fields reach by path. The clip
// names do not follow the part names: Del1 plays skjutPlatta, and Del2 plays skjutPlattaDel1.
json slideLock() {
    json lock = boxAt("Skjutplatta", Vec3(5), "skjutplatta", true,
                      {comp("AudioSource"), comp("SkjutplattaDoor", {{"steelDoor", "SteelDoor"},
                                                                     {"lockDel1", "Skjutplatta/Del1"},
                                                                     {"lockDel2", "Skjutplatta/Del2"},
                                                                     {"unlockLjud", "unlock"}})});
    lock["children"] = {{{"name", "Del1"}, {"components", {comp("Animation", {{"clips", {"skjutPlatta"}}})}}},
                        {{"name", "Del2"}, {"components", {comp("Animation", {{"clips", {"skjutPlattaDel1"}}})}}}};
    return lock;
}

// Two arrows are on hand so that a second hit can land before the next frame. The lock pointer is
// good only until the lock object is removed, about a second after unlocking; past that point the
// test goes by name lookups.
struct SlideLock : Pieces {
    game::SteelDoorSlideLock* lock;
    SlideLock()
        : Pieces(json::array({boxAt("Arrow", Vec3(0), "arrow"), boxAt("Arrow2", Vec3(0), "arrow"),
                              boxAt("Player", Vec3(0), "Player"), {{"name", "SteelDoor"}, {"tag", "steeldoorLocked"}},
                              slideLock()}),
                 {{"skjutPlatta", 0.8f}, {"skjutPlattaDel1", 0.8f}}, {"unlock"}) {
        lock = get<game::SteelDoorSlideLock>("Skjutplatta");
    }
};

}  // namespace

TEST(SlideLock, AShotOrAnArrowKnocksItOpenOnceAndTheSteelDoorBecomesAnInnerDoor) {
    // The lock is used up by unlocking, so each way of opening it gets a fresh scene.
    for (bool shot : {true, false}) {
        SCOPED_TRACE(shot ? "the shot" : "an arrow");
        SlideLock s;
        s.lock->onTriggerEnter(s.collider("Player"));
        s.step();
        EXPECT_EQ(s.find("SteelDoor")->tag(), "steeldoorLocked") << "the player's touch does nothing";
        if (shot) {
            // Setting the flag alone is enough: the lock acts on it in the next frame, without any
            // collider touching it.
            s.lock->doorUnlocked = true;  // what the shotgun's shot does
        } else {
            s.lock->onTriggerEnter(s.collider("Arrow"));
            s.lock->onTriggerEnter(s.collider("Arrow2"));  // a second arrow
        }
        s.step();
        // The request is cleared within the frame that serves it, so the unlocking does not repeat
        // in later frames.
        EXPECT_FALSE(s.lock->doorUnlocked);
        EXPECT_EQ(s.find("SteelDoor")->tag(), "innerdoorClosed");
        EXPECT_TRUE(s.playing("Skjutplatta/Del1", "skjutPlatta"));
        EXPECT_TRUE(s.playing("Skjutplatta/Del2", "skjutPlattaDel1"));
        EXPECT_EQ(s.started("unlock"), 1u) << "it unlocks once";
        // Both clips last 0.8 s, so at 0.9 s they have run out while the lock is still there. The
        // next wait ends at about 1.05 s, after its removal.
        s.seconds(0.9f);
        EXPECT_NE(s.find("Skjutplatta"), nullptr);
        s.seconds(0.15f);
        EXPECT_EQ(s.find("Skjutplatta"), nullptr) << "the lock is gone a second later";
    }
}

namespace {

// A remote button wired to everything it switches, with the lock still shut: LockClosed is active,
// while LockOpen, LockSound and Hint are not. The button learns whether the player is close enough
// from the separate zone on LockZone, so the tests choose near or far by calling that zone's
// trigger methods.
struct Remote : Pieces {
    game::RemoteButton* remote;
    game::RemoteLockZone* zone;
    Remote()
        : Pieces(json::array(
                     {boxAt("Player", Vec3(0), "Player"), boxAt("Hexla", Vec3(0), "hexla"),
                      {{"name", "SoundEffects"}, {"components", {comp("soundEffects", {{"remoteSound", "click"}})}}},
                      {{"name", "SmallDoor"}, {"tag", "smalldoorLocked"}},
                      boxAt("LockZone", Vec3(6), "Untagged", true, {comp("remoteLocktrigger")}),
                      {{"name", "Lamp"}, {"components", {comp("MeshRenderer", {{"shape", "box"}})}}},
                      {{"name", "LockCollider"}, {"components", {comp("BoxCollider")}}},
                      {{"name", "LockSound"}, {"active", false}},
                      {{"name", "LockOpen"}, {"active", false}},
                      {{"name", "LockClosed"}},
                      {{"name", "Hint"}, {"active", false}},
                      {{"name", "HintTimer"}, {"components", {comp("remoteTextScript", {{"needToGetCloserText", "Hint"}})}}},
                      {{"name", "RemoteButton"},
                       {"components",
                        {comp("Button"),
                         comp("UseRemote", {{"doorLock", "LockZone"},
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
    // The press is followed by one frame, so the checks after it see the state once the scene has
    // been updated.
    void click() {
        get<engine::Button>("RemoteButton")->click();  // as a finger's tap does
        step();
    }
};

}  // namespace

TEST(RemoteLock, AwayFromTheLockItShowsTheHintForThreeSecondsAfterTheLastPress) {
    Remote r;
    r.zone->onTriggerEnter(r.collider("Hexla"));
    EXPECT_FALSE(r.zone->playerNearDoorLock) << "only the player counts";
    r.click();
    EXPECT_TRUE(r.active("Hint"));
    EXPECT_EQ(r.started("click"), 1u);
    r.seconds(2);
    r.click();  // again, 2 s later
    // The second press must restart the countdown. If the first one still ruled, the hint would go
    // 3 s after it, only 1 s after the second press, and the check at 2.9 s would fail.
    r.seconds(2.9f);
    EXPECT_TRUE(r.active("Hint")) << "at 4.9 s it still shows";
    r.seconds(0.2f);
    EXPECT_FALSE(r.active("Hint")) << "gone 3 s after the second press";
    // A press from afar leaves the door's tag alone, so it stays locked.
    EXPECT_EQ(r.find("SmallDoor")->tag(), "smalldoorLocked");
}

TEST(RemoteLock, ByTheLockItUnlocksTheSmallDoorForGood) {
    Remote r;
    r.zone->onTriggerEnter(r.collider("Player"));
    EXPECT_TRUE(r.zone->playerNearDoorLock);
    r.click();
    // One press near the lock changes the whole set together: the door's tag, the open and closed
    // lock models, the blocking collider, the sound object and the lamp, which turns green.
    EXPECT_EQ(r.find("SmallDoor")->tag(), "smalldoorClosed");
    EXPECT_TRUE(r.active("LockOpen"));
    EXPECT_FALSE(r.active("LockClosed"));
    EXPECT_FALSE(r.active("LockCollider"));
    EXPECT_TRUE(r.active("LockSound"));
    EXPECT_EQ(r.get<engine::MeshRenderer>("Lamp")->color(), engine::Color(0, 1, 0, 1));
    EXPECT_FALSE(r.active("Hint"));

    // Later presses only click, near or far.
    r.find("SmallDoor")->setTag("smalldoorOpen");
    // The tag was set to smalldoorOpen by hand just before, as if the door had been opened since.
    // A press that unlocked again would write smalldoorClosed over it, so the unchanged tag at the
    // end shows that unlocking happens once.
    r.click();
    r.zone->onTriggerExit(r.collider("Player"));
    EXPECT_FALSE(r.zone->playerNearDoorLock);
    // This press comes from outside the zone, where a locked door would bring up the hint; once
    // unlocked, it does not.
    r.click();
    EXPECT_EQ(r.find("SmallDoor")->tag(), "smalldoorOpen");
    EXPECT_FALSE(r.active("Hint"));
    // The unlocking press and the two later ones make 3 clicks, so the button keeps its sound
    // after its work is done.
    EXPECT_EQ(r.started("click"), 3u);
}
