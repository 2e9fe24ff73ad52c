// The weapons: the shotgun's table and its shot with what the shot does by tag, the crossbow's
// shot and the flying arrow, the pepper spray's charges and its hit on Hexla.

#include "engine/anim/animation.h"
#include "engine/physics/collider.h"
#include "engine/ui/elements.h"
#include "game/creatures/AtticSpider.h"
#include "game/creatures/CagedCrow.h"
#include "game/creatures/Rat.h"
#include "game/house/SteelDoorSlideLock.h"
#include "game/items/FlyingArrowHit.h"
#include "game/items/ShotgunFireButton.h"
#include "game/items/ShotgunTable.h"
#include "tests/game/items/weapons_fixture.h"
#include "tests/support/fields.h"

using namespace weapons_test;

namespace {

// Parts on the table and the finished gun start hidden; the table's script is what shows them.
json tablePart(const std::string& name) { return {{"name", name}, {"active", false}}; }

// The click only leaves a request, and the step after it is what carries out the shot. Calling
// TaskOnClick directly works whether or not the button is showing.
void fire(WeaponsWorld& w) {
    w.t.path("HUD/ShootButton")->getComponent<game::ShotgunFireButton>()->TaskOnClick();
    w.t.step(1, 0.02f);
}

}  // namespace

// Calls the table's trigger method by hand instead of walking the player into it, so each call is
// exactly one visit. The order 3, 1, 2 shows that no part has to come first.
TEST(Shotgun, PartsLaidInAnyOrderOnePerVisitMakeTheShotgunWithTheThird) {
    json table = {{"name", "Table"},
                  {"components",
                   {comp("DeliverShotgunParts", {{"gameController", "GameController"},
                                                 {"shotgunPart1Table", "OnTable/P1"},
                                                 {"shotgunPart2Table", "OnTable/P2"},
                                                 {"shotgunPart3Table", "OnTable/P3"},
                                                 {"shotgunPart1Hand", "InHand/P1"},
                                                 {"shotgunPart2Hand", "InHand/P2"},
                                                 {"shotgunPart3Hand", "InHand/P3"},
                                                 {"dropObjectButton", "DropButton"},
                                                 {"Shotgun", "Shotgun"},
                                                 {"moreAmmo", "Shells"},
                                                 {"placeObjectSound", "placeObjectSound"}}),
                    comp("AudioSource")}}};
    WeaponsWorld w(json::array(
        {table,
         {{"name", "OnTable"}, {"children", json::array({tablePart("P1"), tablePart("P2"), tablePart("P3")})}},
         {{"name", "InHand"},
          {"children", json::array({json{{"name", "P1"}}, json{{"name", "P2"}}, json{{"name", "P3"}}})}},
         {{"name", "DropButton"}},
         tablePart("Shotgun"),
         tablePart("Shells")}));
    // The fixture's player has no collider, and firstCollider is dereferenced just below.
    w.t.find("Player")->addComponent<engine::CapsuleCollider>();
    auto* zone = w.t.find("Table")->getComponent<game::ShotgunTable>();
    engine::Collider& player = *game::firstCollider(w.t.find("Player"));
    int laid = 0;
    for (int n : {3, 1, 2}) {
        SCOPED_TRACE(n);
        zone->onTriggerStay(player);  // nothing in hand: nothing happens
        EXPECT_EQ(w.played("placeObjectSound"), static_cast<size_t>(laid));
        const std::string have = "havegunDel" + std::to_string(n);
        // The inventory's flag is what makes the visit count. It is set for one part per round,
        // and the table must clear it again, or the empty-handed call of the next round would lay
        // the part twice.
        testing_support::setField(*w.inv, have, true);
        w.t.path("InHand/P" + std::to_string(n))->setActive(true);
        // The previous round's delivery hid the button, so it is shown again before each visit to
        // prove that this visit hides it.
        w.t.path("DropButton")->setActive(true);
        zone->onTriggerStay(player);
        w.steps(1);
        ++laid;
        EXPECT_FALSE(testing_support::field<bool>(*w.inv, have));
        EXPECT_FALSE(w.t.path("InHand/P" + std::to_string(n))->activeSelf());
        EXPECT_FALSE(w.t.path("DropButton")->activeSelf());
        EXPECT_EQ(w.played("placeObjectSound"), static_cast<size_t>(laid));
        // The parts lie visible on the table while one or two are laid. With the third, laid is 3:
        // that part isn't left showing, and the shotgun and the shells appear in the same visit.
        EXPECT_EQ(w.t.path("OnTable/P" + std::to_string(n))->activeSelf(), laid < 3);
        EXPECT_EQ(w.t.path("Shotgun")->activeSelf(), laid == 3);
        EXPECT_EQ(w.t.path("Shells")->activeSelf(), laid == 3);
    }
    // The three flags stay set after the gun has been made.
    EXPECT_TRUE(zone->shotgunPart1 && zone->shotgunPart2 && zone->shotgunPart3);
}

TEST(Shotgun, AShotAtNothingStillBangsIsHeardAndSpendsTheShell) {
    WeaponsWorld w;
    w.ray->oldShotgunLoaded = true;
    // Straight up there is nothing to hit, which separates what any shot does from what depends on
    // its target.
    w.look({0, 1, 0});
    fire(w);
    EXPECT_TRUE(w.t.path("View/Gun")->getComponent<engine::Animation>()->isPlaying("Shoot"));
    EXPECT_TRUE(w.t.path("View/Arms")->getComponent<engine::Animation>()->isPlaying("shootGun"));
    EXPECT_FALSE(w.t.path("HUD/ShootButton")->activeSelf());
    EXPECT_FALSE(w.ray->oldShotgunLoaded);
    EXPECT_EQ(w.played("gunShot"), 1u);
    ASSERT_EQ(w.named("ShotNoise(Clone)"), 1);
    // The noise point is a child of the view and has turned with it, so the clone is compared with
    // where the point is now and not with its place in the scene's JSON.
    Vec3 at = w.t.find("ShotNoise(Clone)")->transform().position();
    EXPECT_LT(glm::length(at - w.t.path("View/NoisePoint")->transform().position()), 1e-4f);
    EXPECT_FALSE(testing_support::field<bool>(*w.ai, "hitByGun"));
    // No request, no shot.
    w.steps(5);
    EXPECT_EQ(w.played("gunShot"), 1u);
}

// The crate is 0.5 m deep, so its near face lies at 11.75 m in the first round and at 13.75 m in
// the second, one on either side of the 13 m limit.
TEST(Shotgun, PushesWhatMovesWithinThirteenMetres) {
    for (float d : {12.0f, 14.0f}) {
        json crate = box("Crate", {0, 1.6f, d}, {0.5f, 0.5f, 0.5f});
        // Without gravity the crate hangs at the height of the view, and any speed it has along z
        // comes from the shot.
        crate["components"].push_back(comp("Rigidbody", {{"useGravity", false}}));
        WeaponsWorld w(json::array({crate}));
        // Hexla stands at 6 m and would take the shot before it reached the crate.
        w.hexla->setActive(false);
        fire(w);
        w.steps(2);
        float vz = w.t.find("Crate")->getComponent<engine::RigidBody>()->velocity().z;
        if (d < 13)
            EXPECT_GT(vz, 5) << d;
        else
            EXPECT_FLOAT_EQ(vz, 0) << d;
    }
}

// Runs one shot per row, each in a new world so that no flag carries over. The row gives the tag
// of the box in the line of fire, an optional change made before the shot and the check made after
// it.
TEST(Shotgun, WhatTheShotDoesByTheTagItHits) {
    struct Row {
        const char* tag;
        // Plain function pointers are enough because the lambdas capture nothing; whatever they
        // need comes through the world passed in. A null before means that nothing is prepared.
        void (*before)(WeaponsWorld&);
        bool (*done)(WeaponsWorld&);
    } rows[] = {
        {"hexla",
         [](WeaponsWorld& w) {
             // Both flags are raised first so that the row can show the hit clearing them. Had
             // they been false from the start, the check would prove nothing about the shot.
             testing_support::setField(*w.ai, "playerHaveTeddy", true);
             testing_support::setField(*w.ai, "spiderIsDead", true);
         },
         [](WeaponsWorld& w) {
             return testing_support::field<bool>(*w.ai, "hitByGun") &&
                    !testing_support::field<bool>(*w.ai, "playerHaveTeddy") &&
                    !testing_support::field<bool>(*w.ai, "spiderIsDead");
         }},
        {"spidernest", nullptr,
         [](WeaponsWorld& w) { return w.t.find("Spider")->getComponent<game::AtticSpider>()->huntPlayer; }},
        {"spidernest",
         [](WeaponsWorld& w) { w.t.find("Spider")->getComponent<game::AtticSpider>()->SpiderBitePlayer = true; },
         [](WeaponsWorld& w) { return !w.t.find("Spider")->getComponent<game::AtticSpider>()->huntPlayer; }},
        {"rat1", nullptr,
         [](WeaponsWorld& w) { return w.t.find("Rat1")->getComponent<game::Rat>()->Waittimer == 100; }},
        {"rat2", nullptr,
         [](WeaponsWorld& w) {
             // Looks at both rats, so that a shot which disturbed the wrong one, or the two
             // together, would fail the row.
             return w.t.find("Rat2")->getComponent<game::Rat>()->Waittimer == 100 &&
                    w.t.find("Rat1")->getComponent<game::Rat>()->Waittimer == 0;
         }},
        {"burdoor", nullptr,
         [](WeaponsWorld& w) { return w.t.find("Crow")->getComponent<game::CagedCrow>()->shootInBur; }},
        {"crowbur", nullptr,
         [](WeaponsWorld& w) {
             // With her ragdollSpawn flag left alone, shooting the crow also raises the two flags
             // on Hexla's brain. The next row sets ragdollSpawn, and there the crow still dies but
             // playerHaveTeddy stays false.
             return !w.t.path("Crow")->activeSelf() && w.t.path("DeadCrow")->activeSelf() &&
                    testing_support::field<bool>(*w.ai, "playerHaveTeddy") &&
                    testing_support::field<bool>(*w.ai, "spiderIsDead");
         }},
        {"crowbur", [](WeaponsWorld& w) { testing_support::setField(*w.ai, "ragdollSpawn", true); },
         [](WeaponsWorld& w) {
             return !w.t.path("Crow")->activeSelf() && w.t.path("DeadCrow")->activeSelf() &&
                    !testing_support::field<bool>(*w.ai, "playerHaveTeddy");
         }},
        {"skjutplatta", nullptr,
         // Knocked open: the steel door becomes an ordinary inner door.
         [](WeaponsWorld& w) { return w.t.find("SteelDoor")->tag() == "innerdoorClosed"; }},
        {"golv", nullptr,
         [](WeaponsWorld& w) {
             // Hexla stands right behind this box, its face at 3.9 m and hers at 5.65 m, so the
             // row also shows that the shot stops at the first thing it meets.
             return !testing_support::field<bool>(*w.ai, "hitByGun") &&
                    testing_support::field<bool>(*w.ai, "spiderIsDead") == false;
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tag);
        json target = box("Target", {0, 1.6f, 4}, {1, 1, 0.2f}, r.tag);
        // The fixture already has Hexla in the line of fire. For her row the box is replaced by a
        // small untagged one off to the side, so that the shot gets through to her.
        if (std::string(r.tag) == "hexla") target = box("Elsewhere", {5, 0, 0}, {0.1f, 0.1f, 0.1f});
        WeaponsWorld w(json::array(
            {target,
             {{"name", "Spider"}, {"components", {comp("spiderControll")}}},
             {{"name", "Rat1"}, {"components", {comp("ratController")}}},
             {{"name", "Rat2"}, {"components", {comp("ratController")}}},
             {{"name", "SteelDoor"}},
             {{"name", "SlideLock"}, {"components", {comp("SkjutplattaDoor", {{"steelDoor", "SteelDoor"}})}}}}));
        // The creatures and the lock exist in this test alone and the fixture's JSON doesn't name
        // them, so they are linked here. This must come before the shot, which reaches them
        // through these fields.
        w.gun->Spider = w.t.find("Spider")->getComponent<game::AtticSpider>();
        w.gun->rat1 = w.t.find("Rat1")->getComponent<game::Rat>();
        w.gun->rat2 = w.t.find("Rat2")->getComponent<game::Rat>();
        w.gun->Skjutplatta = w.t.find("SlideLock")->getComponent<game::SteelDoorSlideLock>();
        if (r.before) r.before(w);
        fire(w);
        EXPECT_TRUE(r.done(w));
    }
}

// Follows a request across two directions of view: it is made while nothing is in sight, kept for
// ten steps, and carried out in the first step after the view turns to the wall.
TEST(Crossbow, TheArrowFliesFromTheCrossbowTowardThePointLookedAtOnceTheViewMeetsSomething) {
    WeaponsWorld w(json::array({box("Wall", {0, 1.6f, 40}, {20, 20, 0.2f})}));
    w.hexla->setActive(false);
    // The crossbow is loaded when both flags are set, and the shot must clear both.
    testing_support::setField(*w.inv, "haveArrow", true);
    testing_support::setField(*w.inv, "armborstArrowOK", true);
    w.look({0, 1, 0});  // open sky: the request waits
    w.t.path("HUD/ArrowButton")->getComponent<engine::Button>()->onClick.invoke();
    w.steps(10);
    EXPECT_EQ(w.named("FlyingArrow(Clone)"), 0);
    EXPECT_TRUE(w.bow->shooting);
    w.look({0.1f, 0, 1});
    w.t.step(1, 0.02f);
    ASSERT_EQ(w.named("FlyingArrow(Clone)"), 1);
    GameObject* arrow = w.t.find("FlyingArrow(Clone)");
    Vec3 spawn = w.t.path("View/BulletSpawn")->transform().position();
    Vec3 aim = glm::normalize(Vec3(0.1f, 0, 1));
    // Stretches the aim until its z is 39.9. For (0.1, 0, 1) that gives the point (3.99, 1.6,
    // 39.9), well inside a wall that reaches 10 m to each side.
    Vec3 point = w.view->transform().position() + aim * (39.9f / aim.z);  // the wall's face
    // The direction runs from the spawn point and not from the eye, because the arrow starts to
    // the right of and below the view and must still end at the point looked at. Its speed is 30
    // m/s.
    Vec3 want = glm::normalize(point - spawn) * 30.0f;
    Vec3 v = arrow->getComponent<engine::RigidBody>()->velocity();
    // The tolerance leaves room for one step of falling, which under ordinary gravity adds about
    // 9.8 * 0.02 = 0.2 m/s downwards.
    EXPECT_LT(glm::length(v - want), 0.3f) << v.x << " " << v.y << " " << v.z;
    EXPECT_GT(glm::dot(arrow->transform().forward(), glm::normalize(want)), 0.999f);
    EXPECT_FALSE(testing_support::field<bool>(*w.inv, "haveArrow") ||
                 testing_support::field<bool>(*w.inv, "armborstArrowOK"));
    EXPECT_FALSE(w.t.path("Hand/Loaded")->activeSelf());
    EXPECT_FALSE(w.t.path("Hand/ArrowOn")->activeSelf());
    EXPECT_TRUE(w.t.path("Hand/Unloaded")->activeSelf());
    EXPECT_FALSE(w.t.path("HUD/ArrowButton")->activeSelf());
    EXPECT_EQ(w.played("crossbowShoot"), 1u);
}

// Covers two requests that must not fire: one made with nothing loaded, which is dropped within
// two steps, and one from before the crossbow was put away.
TEST(Crossbow, NoArrowFliesWithoutOneOnTheCrossbowNorFromARequestLeftAsItLeftTheHand) {
    WeaponsWorld w(json::array({box("Wall", {0, 1.6f, 40}, {20, 20, 0.2f})}));
    w.bow->shooting = true;  // nothing on the crossbow
    w.steps(2);
    EXPECT_EQ(w.named("FlyingArrow(Clone)"), 0);
    EXPECT_FALSE(w.bow->shooting);
    // A press while looking at the sky, then the crossbow is dropped and loaded again later.
    w.look({0, 1, 0});
    w.bow->shooting = true;
    w.steps(2);
    w.t.path("View/ArrowRay")->setActive(false);
    w.steps(2);
    // The crossbow is loaded while ArrowRay is off, and no new request follows. Once it is on
    // again and facing the wall, only a request kept from before could send an arrow off.
    testing_support::setField(*w.inv, "haveArrow", true);
    testing_support::setField(*w.inv, "armborstArrowOK", true);
    w.t.path("View/ArrowRay")->setActive(true);
    w.look({0, 0, 1});
    w.steps(5);
    EXPECT_EQ(w.named("FlyingArrow(Clone)"), 0);
    // The arrow is still there to be shot, so the old request hasn't used it up either.
    EXPECT_TRUE(testing_support::field<bool>(*w.inv, "haveArrow"));
}

// Puts the arrow into the world without the crossbow, 4 m out and flying at 10 m/s. The front of
// its trigger box starts at z 4.45 and has 1.2 m to go to Hexla's capsule, about 0.12 s.
TEST(Crossbow, AnArrowInItsFirstTwoSecondsKnocksHerOutSticksAndDropsOffAsALooseArrow) {
    WeaponsWorld w;
    testing_support::setField(*w.ai, "playerHaveTeddy", true);
    testing_support::setField(*w.ai, "spiderIsDead", true);
    GameObject* arrow =
        w.t.world->instantiate(*w.t.world->findTemplate("FlyingArrow"), {0, 1.5f, 4}, engine::Quat(1, 0, 0, 0));
    arrow->getComponent<engine::RigidBody>()->setVelocity({0, 0, 10});
    w.seconds(0.5f);
    EXPECT_TRUE(testing_support::field<bool>(*w.ai, "hitByArrow"));
    EXPECT_FALSE(testing_support::field<bool>(*w.ai, "playerHaveTeddy") ||
                 testing_support::field<bool>(*w.ai, "spiderIsDead"));
    // A stuck arrow must stop being a physical thing: its body is kinematic, its colliders are
    // gone and its hit script is off, so it can neither push her nor strike again.
    EXPECT_TRUE(arrow->getComponent<engine::RigidBody>()->isKinematic());
    EXPECT_EQ(arrow->transform().parent(), &w.hexla->transform()) << "it moves with her";
    EXPECT_TRUE(arrow->getComponents<engine::Collider>().empty());
    EXPECT_FALSE(arrow->getComponent<game::FlyingArrowHit>()->enabled());
    // It flew along +z and now points along +x, so sticking also turns it.
    EXPECT_GT(glm::dot(arrow->transform().forward(), Vec3(1, 0, 0)), 0.999f);
    // Clears the flag and calls the trigger method directly. The method has to refuse a second hit
    // by itself, since a direct call gets through even though the component is disabled.
    testing_support::setField(*w.ai, "hitByArrow", false);
    arrow->getComponent<game::FlyingArrowHit>()->onTriggerEnter(*game::firstCollider(w.hexla));
    EXPECT_FALSE(testing_support::field<bool>(*w.ai, "hitByArrow")) << "one arrow knocks her out once";
    // This makes 1.8 s since the arrow appeared, with no loose arrow yet. The next 0.5 s takes it
    // to 2.3 s, past the two seconds after which it drops off.
    w.seconds(1.3f);
    EXPECT_EQ(w.named("LooseArrow(Clone)"), 0);
    w.seconds(0.5f);
    EXPECT_EQ(w.named("LooseArrow(Clone)"), 1);
    EXPECT_EQ(w.t.find("FlyingArrow(Clone)"), nullptr);
}

// Follows one arrow through landing, a second fall and a late touch, then sends another into the
// catch zone. The arrows are given no speed, so they simply drop.
TEST(Crossbow, AnArrowLyingPastItsTwoSecondsHitsNothingAndItsLandingIsHeardOnce) {
    WeaponsWorld w(json::array({{{"name", "ObjectResetPoint"}, {"position", {3, 1, 3}}},
                                box("CatchZone", {20, -20, 0}, {4, 0.5f, 4}, "resetfloor")}));
    // An earlier noise's marker, the one she walks to.
    w.ai->swapMarker(w.t.world->findTemplate("TempNavObjects"), {9, 0, 9}, engine::Quat(1, 0, 0, 0));
    GameObject* old = w.t.find("TempNavObjects(Clone)");
    ASSERT_NE(old, nullptr);
    // Puts her in the middle of a search with 5 s on its timer, so that the landing has something
    // to reset.
    testing_support::setField(*w.ai, "startTimerSearch", true);
    testing_support::setField(*w.ai, "HexlaSearching", true);
    testing_support::setField(*w.ai, "timerSearch", 5);
    GameObject* arrow =
        w.t.world->instantiate(*w.t.world->findTemplate("FlyingArrow"), {-2, 0.6f, 2}, engine::Quat(1, 0, 0, 0));
    // From 0.6 m the arrow needs roughly 0.35 s to reach the floor, so it has landed by now, while
    // the old marker's 0.5 s can't have run out.
    w.seconds(0.4f);
    // It lands: the alert, the newest marker where it lies, the sound once; the old one goes 0.5 s on.
    EXPECT_TRUE(testing_support::field<bool>(*w.ai, "hexlaHearObject"));
    EXPECT_FALSE(testing_support::field<bool>(*w.ai, "startTimerSearch") ||
                 testing_support::field<bool>(*w.ai, "HexlaSearching"));
    EXPECT_FLOAT_EQ(testing_support::field<float>(*w.ai, "timerSearch"), 0);
    // The old marker is renamed when it is replaced, so a search for the usual name finds the
    // newest one.
    EXPECT_EQ(old->name(), "TempNavObjects(Clone)Old");
    ASSERT_NE(w.t.find("TempNavObjects(Clone)"), nullptr);
    EXPECT_LT(glm::length(w.t.find("TempNavObjects(Clone)")->transform().position() - arrow->transform().position()),
              0.7f);
    EXPECT_EQ(w.played("ObjectLjud"), 1u);
    w.seconds(0.6f);
    EXPECT_EQ(w.t.find("TempNavObjects(Clone)Old"), nullptr);
    // Thrown again onto the floor: nothing more. Pushed into her after 2 s: no knock-out.
    arrow->transform().setPosition({-2, 1, 2});
    // The arrow is now 2.5 s old, which is past its two seconds before it is moved into her.
    w.seconds(1.5f);
    EXPECT_EQ(w.played("ObjectLjud"), 1u);
    // At z 5.7 the arrow's centre is already inside her capsule, whose front is at 5.65. The touch
    // is certain, and her flag staying false comes down to the arrow's age.
    arrow->transform().setPosition({0, 1.3f, 5.7f});
    w.steps(3);
    EXPECT_FALSE(testing_support::field<bool>(*w.ai, "hitByArrow"));
    // Through the floor into the catch zone: back at the reset point.
    GameObject* lost =
        w.t.world->instantiate(*w.t.world->findTemplate("FlyingArrow"), {20, -19, 0}, engine::Quat(1, 0, 0, 0));
    w.seconds(0.6f);
    // The 0.3 m allows for the little it falls from the reset point before the check.
    EXPECT_LT(glm::length(lost->transform().position() - Vec3(3, 1, 3)), 0.3f);
}

// The spray starts with five charges, and each press takes one as the cloud comes on. Pauses
// between rounds let a spray end fully before the next press.
TEST(PepperSpray, FiveSpraysOfOneSecondThenTheEmptyTextAtEveryPress) {
    WeaponsWorld w;
    w.hexla->setActive(false);
    GameObject* cloud = w.t.path("Spray");
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        w.spray->OnButtonClick();
        w.steps(1);
        EXPECT_TRUE(cloud->activeSelf());
        EXPECT_TRUE(w.t.path("SpraySound")->activeSelf());
        EXPECT_FLOAT_EQ(w.charges->sprayCounter, 5 - n);
        w.seconds(0.5f);
        // This press comes 0.52 s into the spray. It must not lengthen it either: the cloud is
        // still on at 0.02 + 0.5 + 0.48 = 1.00 s and off at 1.06 s.
        w.spray->OnButtonClick();  // during the spray: nothing, and no charge
        EXPECT_FLOAT_EQ(w.charges->sprayCounter, 5 - n);
        w.seconds(0.48f);
        EXPECT_TRUE(cloud->activeSelf());
        w.seconds(0.06f);
        EXPECT_FALSE(cloud->activeSelf());
        EXPECT_FALSE(w.t.path("SpraySound")->activeSelf());
        w.seconds(0.5f);
    }
    // With no charge left a press shows the text for three seconds: it is there at 2.92 s and gone
    // at 3.12 s. The second round shows that it comes back.
    for (int press = 0; press < 2; ++press) {
        w.spray->OnButtonClick();
        w.steps(1);
        EXPECT_FALSE(cloud->activeSelf());
        EXPECT_TRUE(w.t.path("HUD/EmptyText")->activeSelf());
        w.seconds(2.9f);
        EXPECT_TRUE(w.t.path("HUD/EmptyText")->activeSelf());
        w.seconds(0.2f);
        EXPECT_FALSE(w.t.path("HUD/EmptyText")->activeSelf());
    }
}

TEST(PepperSpray, ASprayEndedFromOutsideLetsTheNextPressSprayAgainForACharge) {
    WeaponsWorld w;
    w.hexla->setActive(false);
    w.spray->OnButtonClick();
    w.seconds(0.5f);
    w.spray->sprayTime = false;  // the player hid
    w.spray->OnButtonClick();
    // Two presses took two of the five charges. No step runs after the second one, so the charge
    // is taken in the click itself.
    EXPECT_FLOAT_EQ(w.charges->sprayCounter, 3);
}

TEST(PepperSpray, SprayReachingHerBlindsHerAndSwitchesOnHerCloseSensor) {
    WeaponsWorld w;
    w.spray->OnButtonClick();
    // The spray starts at z 0.5, about 5.15 m from her front. At 8 m/s that takes some 0.64 s, so
    // 0.8 s is enough for the first particles to reach her.
    w.seconds(0.8f);
    EXPECT_TRUE(testing_support::field<bool>(*w.ai, "hitByPepper"));
    EXPECT_TRUE(testing_support::field<bool>(*w.ai, "hitByPepperStart"));
    EXPECT_FALSE(testing_support::field<bool>(*w.ai, "hexlaPepperReact"));
    EXPECT_FLOAT_EQ(testing_support::field<float>(*w.ai, "blindTimer"), 30);
    EXPECT_TRUE(w.t.path("CloseSensor")->activeSelf());
    // Spray that meets only the floor and the walls does nothing.
    WeaponsWorld away;
    away.hexla->setActive(false);
    // Tilted 60 degrees down from 1.5 m up, the spray meets the floor after 1.5 / sin 60 = 1.73 m.
    away.t.path("Spray")->transform().setRotation(engine::quatFromEuler({60, 0, 0}));
    away.spray->OnButtonClick();
    away.seconds(1);
    EXPECT_FALSE(testing_support::field<bool>(*away.ai, "hitByPepper"));
    EXPECT_FALSE(away.t.path("CloseSensor")->activeSelf());
}
