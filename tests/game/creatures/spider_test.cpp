// The attic spider in a room of its own, laid out as in the house: its place at the origin, its
// nest zone behind it, its hunt zones, the back-off point and the plate ahead of it (+Z). The player is a box put in
// and out of the zones; the spider's colliders meet the zones as it walks.

#include "engine/audio/audio.h"
#include "engine/ui/elements.h"
#include "game/creatures/AtticSpider.h"
#include "game/creatures/SpiderHatchButton.h"
#include "game/creatures/SpiderZone.h"
#include "game/player/CrouchButton.h"
#include "tests/game/creatures/creatures_fixture.h"

using creatures_test::Creatures;
using engine::Vec3;
using game::AtticSpider;
using game::SpiderHatchButton;

namespace {

// Plays episodes of the spider's life (hunt, bite, meal, death, shut hatch) in a small JSON room
// and checks its flags, animation state, sounds and active objects as time passes. Some tests move
// the Player box and let the triggers answer, others set flags or call the spider's methods
// directly. Waits stop just short of a deadline, then cross it. The numbers below rest on this
// layout: the spider starts at z -0.6, the first zone spans z 5 to 9, the larger one -1 to 15 and
// the leave zone 24 to 26.
const char* kRoom = R"({"objects": [
  {"name": "GameController", "components": [{"type": "playerInBeartrap", "bloodScreenBiten": "Biten",
     "bloodScreenBitenTexture": "Biten"}]},
  {"name": "Biten", "active": false, "components": [{"type": "Image", "color": [1, 0, 0, 0]}]},
  {"name": "CrouchParent", "children": [{"name": "Crouch", "components": [{"type": "playerCrawl"}]}]},
  {"name": "Player", "tag": "Player", "position": [0, 0, 30],
   "components": [{"type": "BoxCollider", "size": [0.6, 2, 0.6], "center": [0, 1, 0]}]},
  {"name": "Points", "children": [
    {"name": "Start", "position": [0, 0, -0.6]},
    {"name": "BitePlace", "position": [0, 0, 5]},
    {"name": "Plate", "position": [0, 0, 12]}]},
  {"name": "Zones", "children": [
    {"name": "Start", "position": [0, 1, 7], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 4]},
      {"type": "spiderHuntPlayer", "Spider": "Spider", "largeTrigger": "Zones/Large", "startTrigger": "Zones/Start"},
      {"type": "spiderTrigger", "Spider": "Spider", "spiderbackOfPoint": "Zones/BackOff"}]},
    {"name": "Large", "position": [0, 1, 7], "active": false,
     "components": [{"type": "BoxCollider", "isTrigger": true, "size": [12, 2, 16]},
      {"type": "spiderTrigger", "Spider": "Spider", "spiderbackOfPoint": "Zones/BackOff"}]},
    {"name": "Leave", "position": [0, 1, 25], "components": [{"type": "BoxCollider", "isTrigger": true, "size": [4, 2, 2]},
      {"type": "playerLeaveSpider", "Spider": "Spider", "spiderbackOfPoint": "Zones/BackOff"}]},
    {"name": "BackOff", "position": [0, 0, 3], "active": false,
     "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.6, 0.8, 0.6], "center": [0, 0.4, 0]},
      {"type": "SpiderBackoff", "Spider": "Spider"}]},
    {"name": "Nest", "position": [0, 0, -1.1],
     "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.6, 0.8, 0.3], "center": [0, 0.4, 0]},
      {"type": "resetSpider", "Spider": "Spider", "SpiderTrigger1": "Zones/Start", "SpiderTrigger2": "Zones/Large",
       "spiderbackOfPoint": "Zones/BackOff"}]},
    {"name": "Food", "position": [0, 0, 12],
     "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.8, 0.8, 0.8], "center": [0, 0.4, 0]},
      {"type": "spiderFoodTrigger", "Spider": "Spider"}]}]},
  {"name": "Meat"},
  {"name": "Hatch", "components": [{"type": "Animation", "clips": ["SpiderLuckaClose"]}, {"type": "AudioSource"}]},
  {"name": "Button", "components": [{"type": "shootSpiderButton", "luckaAnim": "Hatch", "spider": "Spider",
     "spiderTrigger1": "Zones/Start", "spiderTrigger2": "Zones/Large", "leaveTrigger": "Zones/Leave",
     "shootbutton": "Button", "foodPos": "Zones/Food", "spiderNestpos": "Zones/Nest", "spiderStartpos": "Points/Start",
     "luckaFaller": "hatchFalls"}]},
  {"name": "Spider", "position": [0, 0, -0.6],
   "components": [{"type": "spiderControll", "gameController": "GameController", "spiderParent": "Spider",
     "spiderStartPosition": "Points/Start", "spiderPlayerPosition": "Points/BitePlace", "PlayerPos": "Player",
     "Hexla": "GameController", "FoodPlate": "Points/Plate", "spiderSpeed": 3, "spider2AnimHolder": "Spider/Figure",
     "foodCollider": "Spider/Food", "playerCollider": "Spider/Bite", "damping": 4, "soundEffectHolder": "Spider/Sounds",
     "playerHukaKnapp": "CrouchParent/Crouch", "playerHukaKnappParent": "CrouchParent",
     "inactivateSpider": "Spider", "inactivateSpiderTrigger": "Zones/Start", "spiderTrigger2": "Zones/Large",
     "meatOnPlate": "Meat", "leavetrigger": "Zones/Leave", "spiderNestPosition": "Zones/Nest",
     "spiderNotHuntPosition": "Zones/BackOff"}],
   "children": [
    {"name": "Figure", "components": [{"type": "Animator", "states": [{"name": "idle", "clip": "SpiderIdle"},
      {"name": "Walk", "clip": "SpiderWalk"}, {"name": "attack", "clip": "SpiderAttack"}, {"name": "die", "clip": "SpiderDie"}]}]},
    {"name": "Food", "tag": "Spider", "position": [0, 0.4, 0],
     "components": [{"type": "BoxCollider", "isTrigger": true, "size": [0.3, 0.3, 0.3]}]},
    {"name": "Bite", "position": [0, 0.6, 0.55], "active": false,
     "components": [{"type": "BoxCollider", "isTrigger": true, "size": [1.2, 1.2, 1.0]},
      {"type": "spiderHitPlayer", "Spider": "Spider", "Player": "Player"}]},
    {"name": "Sounds", "components": [{"type": "spiderSoundEffects", "spiderSee": "spiderSee",
      "SpiderAttack": "spiderAttack", "SpiderDie": "spiderDie"}]}]}]})";

struct Spider : ::testing::Test {
    // The first list holds the clip names kRoom uses, the second its sound names. The hatch test
    // builds worlds of its own and repeats both lists, so a change here belongs there too.
    Creatures w{{"SpiderIdle", "SpiderWalk", "SpiderAttack", "SpiderDie", "SpiderLuckaClose"},
                {"spiderSee", "spiderAttack", "spiderDie", "hatchFalls"}};
    // Borrowed from the loaded room, not owned; null until SetUp has run.
    AtticSpider* s = nullptr;
    void SetUp() override {
        w.load(kRoom);
        s = &w.get<AtticSpider>("Spider");
    }
    // Returned by value, so a test can keep a position and compare it after the spider has had
    // time to move.
    Vec3 at() const { return w.position("Spider"); }
    // The player walks into the first hunt zone, far enough from the spider not to be bitten.
    void playerIntoTheRoom() {
        // The player's box then spans z 8.2 to 8.8. The bite zone reaches 1.05 ahead of the
        // spider, so a bite comes once the spider has walked to about z 7.15.
        w.moveTo("Player", {0, 0, 8.5});
        w.frames(2);
    }
    // The flag is taken by reference because the frames run in the loop change it; a copy would
    // never end the wait early. At 60 frames a second, 4 seconds allow 240 frames. A flag that is
    // already true costs no frame, and a timeout returns false, so the caller's ASSERT fails
    // instead of hanging.
    bool untilTrue(const bool& flag, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !flag; ++i) w.frames();
        return flag;
    }
};

// Follows one hunt from start to finish: zone entered, chase, player gone, retreat to the back-off
// point, wait, walk home. The order matters, as each stage starts from the state the last one
// left.
TEST_F(Spider, ThePlayerInItsZoneIsHuntedAndBackingOutSendsItToItsBackOffPointThenHome) {
    EXPECT_EQ(w.state("Spider/Figure"), "idle");
    playerIntoTheRoom();
    EXPECT_TRUE(s->huntPlayer);
    EXPECT_TRUE(w.active("Zones/Large")) << "the first zone swaps itself for the larger one";
    EXPECT_FALSE(w.active("Zones/Start"));

    // Measured from here and not from z -0.6, since the spider may already have moved in the two
    // frames of playerIntoTheRoom.
    float z0 = at().z;
    w.seconds(1.0f);
    // The slack of 0.1 is two frames of walking at 3 m/s (0.05 each).
    EXPECT_NEAR(at().z - z0, 3.0f, 0.1f) << "it closes on the player at its speed";
    EXPECT_FALSE(s->spiderInNest);
    EXPECT_EQ(w.state("Spider/Figure"), "Walk");
    EXPECT_TRUE(w.active("Spider/Bite"));
    EXPECT_FALSE(w.active("Spider/Food"));
    EXPECT_EQ(w.played("spiderSee"), 1u) << "it cries once for the hunt";

    // At z 30 the player also misses the leave zone (24 to 26), so it is the exit from the larger
    // zone that starts this retreat.
    w.moveTo("Player", {0, 0, 30});  // out of the larger zone
    w.frames(2);
    EXPECT_FALSE(s->huntPlayer);
    EXPECT_TRUE(s->spiderResetNow);
    EXPECT_TRUE(w.active("Zones/BackOff"));
    ASSERT_TRUE(untilTrue(s->spiderBackoff, 3)) << "it reaches the back-off point";
    // The zone spans z 2.7 to 3.3 and the spider's colliders have a depth of their own, so they
    // touch it before the spider's position reaches 3; hence the wide slack.
    EXPECT_NEAR(at().z, 3.0f, 0.6f);
    EXPECT_FALSE(w.active("Zones/BackOff"));
    EXPECT_EQ(w.state("Spider/Figure"), "idle");
    Vec3 waiting = at();
    // Stops 0.2 s short of the 7 s wait. The position must be exactly equal, so even a small drift
    // fails.
    w.seconds(6.8f);
    EXPECT_EQ(at(), waiting) << "it waits there 7 s";
    EXPECT_FALSE(s->spiderRunToNest);
    // The 4 s cover the last 0.2 s of the wait and a walk of about 4 m to the nest zone at z -1.1.
    ASSERT_TRUE(untilTrue(s->spiderInNest, 4)) << "then it walks home, into its nest zone";
    EXPECT_FALSE(s->spiderRunToNest);
    EXPECT_TRUE(w.active("Zones/Start")) << "home: its first zone is on again, the larger off";
    EXPECT_FALSE(w.active("Zones/Large"));
    EXPECT_EQ(w.played("spiderSee"), 1u);
}

// Leaving the hunt zones and entering the leave zone can both send the spider back. With
// spiderInNest true, neither may set spiderResetNow or switch on the back-off point.
TEST_F(Spider, LeavingWhileItIsStillInItsNestStartsNoRetreat) {
    s->hexlaCaughtPlayer();  // stood down: it does not leave its nest for the hunt
    playerIntoTheRoom();
    w.seconds(0.5f);
    // An ASSERT, because the checks below mean nothing if the spider has already come out.
    ASSERT_TRUE(s->spiderInNest);
    w.moveTo("Player", {0, 0, 25});  // out of both zones, into the leave zone
    w.frames(2);
    EXPECT_FALSE(s->spiderResetNow);
    EXPECT_FALSE(w.active("Zones/BackOff"));
}

// Times the bite from the moment SpiderBitePlayer turns true. The waits add up to about 1.07 s,
// then 7.97 s, then 8.12 s, so the last two lie on either side of the 8 s return.
TEST_F(Spider, TheBiteTakesThePlayerOnceAndTheSpiderGoesHomeEightSecondsLater) {
    auto& crouch = w.get<game::CrouchButton>("CrouchParent/Crouch");
    // Set by hand so that the bite has a crouch to undo; otherwise the check below would pass
    // without it.
    crouch.PlayerHukarSig = true;
    playerIntoTheRoom();
    // From z -0.6 to about 7.15 is some 7.75 m, or 2.6 s at 3 m/s, well inside the 4 s.
    ASSERT_TRUE(untilTrue(s->SpiderBitePlayer, 4)) << "it reaches the player and bites";
    EXPECT_FALSE(s->huntPlayer);
    EXPECT_EQ(w.state("Spider/Figure"), "attack");
    EXPECT_FALSE(crouch.PlayerHukarSig) << "the player stands up";
    EXPECT_FALSE(w.active("CrouchParent"));
    EXPECT_TRUE(w.active("Biten")) << "the bitten overlay";
    EXPECT_FALSE(w.active("Spider/Food"));
    // Both entry points are called while the bite is running; the sound count must stay at 1.
    s->playerDead();  // a second bite while this one lasts
    s->attack();
    w.frames();
    EXPECT_EQ(w.played("spiderAttack"), 1u) << "the bite's sound and overlay come once";

    // Also keeps the player clear of the first zone, which is on again when the spider is home.
    w.moveTo("Player", {0, 0, 30});  // the day ends for the player
    w.seconds(1.05f);
    // The spider bit at about z 7.15, while this place is at z 5, so an exact match shows that it
    // was put there and did not walk on.
    EXPECT_EQ(at(), w.position("Points/BitePlace"));
    w.seconds(6.9f);
    EXPECT_TRUE(s->SpiderBitePlayer) << "not home before 8 s";
    w.seconds(0.15f);
    EXPECT_EQ(at(), w.position("Points/Start"));
    EXPECT_FALSE(s->SpiderBitePlayer);
    // With both sound marks cleared, the next hunt and bite can be heard again.
    EXPECT_FALSE(s->soundSeePlayed);
    EXPECT_FALSE(s->soundAttackPlayed);
    EXPECT_TRUE(s->spiderInNest);
    EXPECT_TRUE(w.active("Zones/Start"));
    EXPECT_FALSE(w.active("Zones/Large"));
    EXPECT_EQ(w.state("Spider/Figure"), "idle");
}

// The death falls between the bite and the move to the bite place, which the test above finds done
// about 1 s after the bite. Dying at 0.5 s and looking again at 1.5 s shows that the pending move
// is dropped.
TEST_F(Spider, KilledDuringItsReturnFromABiteItStaysWhereItDied) {
    playerIntoTheRoom();
    ASSERT_TRUE(untilTrue(s->SpiderBitePlayer, 4));
    w.seconds(0.5f);
    Vec3 died = at();
    s->spiderIsDead();
    w.seconds(1.0f);
    EXPECT_EQ(at(), died) << "not put at its bite place";
    EXPECT_EQ(w.state("Spider/Figure"), "die");
}

// Sets foodTime directly, so neither the player nor the hatch takes part. The collider roles are
// the reverse of the hunt's: Food is on and Bite is off.
TEST_F(Spider, MeatOnThePlateLuresItToEatTenSecondsThenItGoesHome) {
    s->foodTime = true;
    w.frames(2);  // a step along its old heading, then it faces the plate
    float z = at().z;
    w.frames(3);
    // Three frames at 10 m/s are 3 x 10 / 60 = 0.5 m. Spider and plate both have x 0, so a
    // straight run leaves x at exactly 0.
    EXPECT_NEAR(at().z - z, 0.5f, 0.01f) << "straight at the plate at 10 m/s";
    EXPECT_EQ(at().x, 0);
    EXPECT_TRUE(w.active("Spider/Food"));
    EXPECT_FALSE(w.active("Spider/Bite"));
    // About 12 m to the plate at 10 m/s takes some 1.2 s.
    ASSERT_TRUE(untilTrue(s->spiderStartEat, 2)) << "at the plate it eats";
    EXPECT_FALSE(s->foodTime);
    EXPECT_EQ(w.state("Spider/Figure"), "idle");
    Vec3 eating = at();
    // 9.8 s and then 0.3 s put the checks at either side of the 10 s meal.
    w.seconds(9.8f);
    EXPECT_EQ(at(), eating);
    EXPECT_TRUE(w.active("Meat"));
    w.seconds(0.3f);
    EXPECT_FALSE(s->spiderStartEat);
    EXPECT_FALSE(w.active("Meat")) << "the meat is gone";
    EXPECT_TRUE(w.active("Zones/Large")) << "its larger zone is on while it goes home";
    EXPECT_TRUE(s->spiderRunToNest);
    // The way back is about 12.5 m, some 4.2 s at a speed of 3, so the limit is longer than for
    // the retreat.
    ASSERT_TRUE(untilTrue(s->spiderInNest, 6)) << "and it walks home";
    EXPECT_FALSE(w.active("Zones/Large"));
    // The meal's clock is not set back: a second meal is over at once.
    s->spiderStartEat = true;
    w.frames();
    EXPECT_FALSE(s->spiderStartEat);
}

// Dies in mid-hunt, when it is moving and the larger zone is on, so that stopping and switching
// off are visible changes.
TEST_F(Spider, ShotDeadItDiesAndItsThingsGoEightSecondsLater) {
    playerIntoTheRoom();
    w.seconds(0.3f);
    s->spiderIsDead();
    w.frames();
    EXPECT_EQ(w.state("Spider/Figure"), "die");
    EXPECT_FALSE(w.active("Spider/Food"));
    EXPECT_FALSE(w.active("Spider/Bite"));
    EXPECT_FALSE(w.active("Zones/Large"));
    EXPECT_FALSE(w.active("Zones/Leave"));
    EXPECT_EQ(w.played("spiderDie"), 1u);
    Vec3 died = at();
    w.seconds(1);
    EXPECT_EQ(at(), died) << "dead, it no longer moves";
    // Comes about 1 s after the first shot. If it restarted the 8 s clock, the spider would still
    // be there at the last check, about 8.13 s after the first.
    s->spiderIsDead();  // a second shot at the body
    w.frames();
    EXPECT_EQ(w.played("spiderDie"), 1u) << "it dies once";
    w.seconds(6.6f);
    EXPECT_TRUE(w.active("Spider"));
    w.seconds(0.5f);
    EXPECT_FALSE(w.active("Spider"));
}

TEST_F(Spider, ADeadSpidersBiteZoneBitesNoMore) {
    s->spiderIsDead();
    auto* bite = w.at("Spider/Bite");
    bite->setActive(true);  // outliving the death for a moment
    // Calls the zone's handler directly, so no frame passes in which the bite zone could be
    // switched off again. The spiderHitPlayer component is found here as a SpiderZone.
    bite->getComponent<game::SpiderZone>()->onTriggerEnter(*w.at("Player")->getComponent<engine::Collider>());
    EXPECT_FALSE(s->SpiderBitePlayer);
}

TEST_F(Spider, TheShotAtTheNestWakesItUnlessItBites) {
    s->shotAtNest();
    EXPECT_TRUE(s->huntPlayer);
    // Cleared by hand, so that the second shot would show if it set the flag again.
    s->huntPlayer = false;
    s->SpiderBitePlayer = true;
    s->shotAtNest();
    EXPECT_FALSE(s->huntPlayer);
}

// Each row sets the spider's state, fires one measured shot and compares the result. Rows that
// must change nothing are checked first and skip the rest.
TEST_F(Spider, TheHatchShutsTheSpiderInOrOutOnceAndNotWhileItBites) {
    struct Row {
        const char* what;
        // arrow sends the shot through the button's trigger instead of closeSpiderlucka;
        // secondShot fires one shot before the measured one.
        bool inNest, biting, arrow, secondShot;
    } rows[] = {
        {"at home: shut in", true, false, false, false},
        {"out: shut out", false, false, false, false},
        {"out, by an arrow: shut out, the leave zone off", false, false, true, false},
        {"biting: nothing", false, true, false, false},
        {"a second shot: nothing more", true, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A new world for each row, because the button's buttonShot, the moved nest and the
        // inactive objects would carry over to the next.
        Creatures fresh{{"SpiderIdle", "SpiderWalk", "SpiderAttack", "SpiderDie", "SpiderLuckaClose"},
                        {"spiderSee", "spiderAttack", "spiderDie", "hatchFalls"}};
        fresh.load(kRoom);
        auto& sp = fresh.get<AtticSpider>("Spider");
        auto& button = fresh.get<SpiderHatchButton>("Button");
        sp.spiderInNest = r.inNest;
        sp.SpiderBitePlayer = r.biting;
        // Set in advance so that the shut-out rows can show it being cleared.
        sp.foodTime = true;
        Vec3 nest = fresh.at("Zones/Nest")->transform().localPosition();
        if (r.secondShot) button.closeSpiderlucka();
        // Counted after the preparing shot, so its slam is part of the baseline and only a further
        // slam would differ.
        size_t slams = fresh.played("hatchFalls");
        // The preparing shot shut the spider in and switched it off. Restoring both lets a second
        // shot that wrongly took effect be seen.
        sp.spiderInNest = r.inNest;
        fresh.at("Spider")->setActive(true);
        if (r.arrow) {
            engine::GameObject* arrow = fresh.t.world->createObject("Arrow");
            arrow->setTag("arrow");
            button.onTriggerEnter(*arrow->addComponent<engine::BoxCollider>());
        } else {
            button.closeSpiderlucka();
        }
        fresh.frames();
        if (r.biting || r.secondShot) {
            EXPECT_EQ(fresh.played("hatchFalls"), slams) << "no slam";
            // False for the biting row, where the shot leaves the button unused; true for the
            // second shot, where the first had already used it.
            EXPECT_EQ(button.buttonShot, r.secondShot);
            EXPECT_TRUE(fresh.active("Spider"));
            EXPECT_EQ(fresh.at("Zones/Nest")->transform().localPosition(), nest);
            continue;
        }
        EXPECT_TRUE(button.buttonShot);
        EXPECT_EQ(fresh.played("hatchFalls"), 1u);
        EXPECT_TRUE(fresh.get<engine::Animation>("Hatch").isPlaying("SpiderLuckaClose"));
        EXPECT_FALSE(fresh.active("Zones/Start"));
        EXPECT_FALSE(fresh.active("Zones/Large"));
        if (r.inNest) {
            for (const char* off : {"Spider", "Zones/Leave", "Zones/Food", "Zones/Nest", "Button"})
                EXPECT_FALSE(fresh.active(off)) << off;
        } else {
            EXPECT_TRUE(fresh.active("Spider"));
            // Nest and start point are moved to the new places, so the spider's home is no longer
            // behind the hatch.
            EXPECT_EQ(fresh.at("Zones/Nest")->transform().localPosition(), SpiderHatchButton::kShutOutNest);
            EXPECT_EQ(fresh.at("Points/Start")->transform().localPosition(), SpiderHatchButton::kShutOutStart);
            EXPECT_TRUE(sp.huntPlayer);
            EXPECT_FALSE(sp.foodTime);
            // Of the two shut-out rows, the arrow's has the leave zone off and the direct call's
            // leaves it on.
            EXPECT_EQ(fresh.active("Zones/Leave"), !r.arrow);
        }
    }
}

TEST_F(Spider, HexlasCatchStandsItDownAndTheEndOfTheDayPutsItHome) {
    playerIntoTheRoom();
    w.seconds(0.5f);
    s->hexlaCaughtPlayer();
    // The flag is true though the spider stands over a metre out from its start after half a
    // second of hunting; here it means stood down, not a place.
    EXPECT_TRUE(s->spiderInNest);
    EXPECT_EQ(w.state("Spider/Figure"), "idle");
    EXPECT_FALSE(w.active("Zones/Large"));
    EXPECT_TRUE(w.active("Zones/Start"));
    Vec3 stood = at();
    w.seconds(0.5f);
    EXPECT_EQ(at(), stood) << "it no longer hunts";
    s->hexlaCaughtPlayerReset();
    // No frame runs between the reset and these checks, so the move home and the cleared flags
    // must happen within the call itself.
    EXPECT_EQ(at(), w.position("Points/Start"));
    EXPECT_FALSE(s->playerCaught);
    EXPECT_FALSE(s->huntPlayer);
}

}  // namespace
