// Her knocked-out bodies and her return: the countdown of the difficulty and the weapon from the
// hit to her return, her place and record after it, the statue, the thrown body, the car's zone
// and the gone notice.

#include <map>

#include "engine/physics/rigid_body.h"
#include "game/escape/CarState.h"
#include "game/hexla/CarBumperZone.h"
#include "game/hexla/FrozenStatue.h"
#include "tests/game/hexla/knockout_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_test;

namespace {

void strike(KnockoutWorld& k, const std::string& weapon) {
    if (weapon == "arrow") k.ai->struckByArrow();
    if (weapon == "shot") k.ai->struckByShot();
    if (weapon == "car") k.ai->struckByCar();
    if (weapon == "freeze") k.ai->frozenByTrap();
    // The sauna has no call of its own: this sets up the heat with 0.01 s left, and the knock-out
    // begins only when the next step runs the clock out.
    if (weapon == "sauna") {
        testing_support::setField(*k.ai, "hexlaInBastu", true);
        testing_support::setField(*k.ai, "bastuswitchOn", true);
        testing_support::setField(*k.ai, "bastuBomNere", true);
        testing_support::setField(*k.ai, "bastuTimer", 0.01f);
    }
}

// Seconds from the hit until she is back; -1 when she is not back within `limit`.
double returnAfter(KnockoutWorld& k, double limit) {
    double hitAt = k.t.world->time().time;
    // These steps let the knock-out take hold. After the sauna's set-up neither flag is true yet,
    // and the loop would take her for returned at once. hitAt is read before them, so their time
    // counts in the result.
    k.steps(2);
    // t only bounds the wait; the result comes from the world's own clock.
    for (double t = 0; t < limit; t += 0.02) {
        // Both flags must be down, for a knock-out that has begun and one still in force are
        // reported separately.
        if (!k.ai->knockOutBegun() && !k.ai->knockedOut()) return k.t.world->time().time - hitAt;
        k.steps(1);
    }
    return -1;
}

}  // namespace

// The whole way from the hit to her return. The bodies lie 0 s before they fade (15 s on
// Extreme) and fade in 5 s; the statue breaks at once (15 s on Extreme) and goes 5 s later. Then
// the countdown: 30, 90, 0, 0 after an arrow, the car, the sauna or the freeze trap on Normal,
// Easy, Hard and Extreme, and 60, 120, 30, 15 after a shot; Practice keeps the last countdown, 0
// before the first.
TEST(HexlaReturn, SheComesBackAfterTheCountdownOfTheDifficultyAndTheWeapon) {
    // The sums are written out as time until the body comes, lying, fading and countdown, with
    // zero parts left out. An arrow on Normal takes 3 + 5 + 30 = 38 s. A shot on Extreme takes 15
    // + 5 + 15 = 35 s, with nothing in front because its body comes at once.
    struct Row {
        int diff;
        const char* weapon;
        double back;  // seconds after the hit
    } rows[] = {
        {0, "arrow", 3 + 5 + 30}, {0, "car", 5 + 30},       {0, "freeze", 2.5 + 5 + 30},
        {0, "sauna", 3 + 5 + 30}, {0, "shot", 5 + 60},      {1, "arrow", 3 + 5 + 90},
        {1, "shot", 5 + 120},     {2, "arrow", 3 + 5},      {2, "car", 5},
        {2, "shot", 5 + 30},      {3, "arrow", 3 + 15 + 5}, {3, "freeze", 2.5 + 15 + 5},
        {3, "shot", 15 + 5 + 15}, {4, "arrow", 3 + 5},      {4, "shot", 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.diff) + " " + r.weapon);
        // Each row needs a world of its own: Practice keeps whatever countdown was last set, so
        // its rows hold only where none has been set before.
        KnockoutWorld k;
        k.settings("DiffData", r.diff);
        k.wake();
        strike(k, r.weapon);
        // The longest row is Easy's shot with 125 s, so 140 s leaves room for it, and the -1 of a
        // return that never comes fails the comparison.
        EXPECT_NEAR(returnAfter(k, 140), r.back, 0.15);
    }
}

TEST(HexlaReturn, PracticeKeepsTheLastCountdownAndAnUnknownDifficultyTheSame) {
    KnockoutWorld k;
    k.settings("DiffData", 4);
    // 12 is none of the countdowns a difficulty sets, so finding it again shows that nothing was
    // written.
    k.restart->timerCount = 12;
    k.restart->setTime();
    EXPECT_FLOAT_EQ(k.restart->timerCount, 12);
    k.restart->setTime2();
    EXPECT_FLOAT_EQ(k.restart->timerCount, 12);
    k.settings("DiffData", 0);
    // setTime2() sets the countdown after a shot, 60 on Normal. The change from 12 also shows that
    // the difficulty is read at the call, and that Practice was what held the value before.
    k.restart->setTime2();
    EXPECT_FLOAT_EQ(k.restart->timerCount, 60);
}

TEST(HexlaReturn, SheReturnsAtOneOfHerFourStartsWithHerKnockoutForgotten) {
    KnockoutWorld k;
    k.wake();
    engine::Quat turned = engine::quatFromEuler({0, 75, 0});
    std::map<int, int> draws;
    for (int i = 0; i < 4000; ++i) {
        k.hexla->transform().setRotation(turned);
        k.ai->struckByArrow();
        // These marks are set anew in each round, so that finding them cleared after the loop is
        // the work of the return and not their starting state.
        testing_support::setField(*k.ai, "ragdollSpawn", true);
        k.hexla->setTag("Untagged");
        testing_support::setField(*k.ai, "hexlaInBastu", true);
        testing_support::setField(*k.ai, "bastuTimeOff", true);
        testing_support::setField(*k.ai, "seePlayer", true);
        testing_support::setField(*k.ai, "bastuTimer", 3);
        // A countdown already below zero with its timer running brings her back in the single step
        // that follows, without the fade or the wait. That makes 4000 returns affordable.
        k.restart->timerCount = -1;
        k.restart->startTimer = true;
        k.t.world->step(0.02f);
        int n = static_cast<int>(k.restart->RandomNR);
        ++draws[n];
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 4);
        Vec3 at = k.t.find("Start" + std::to_string(n))->transform().position();
        ASSERT_LT(glm::length(k.hexla->transform().position() - at), 0.3f);
    }
    // 4000 returns over four starts average 1000 each with a standard deviation of about 27, so a
    // margin of 120 is over four deviations.
    for (int n = 1; n <= 4; ++n) EXPECT_NEAR(draws[n], 1000, 120) << n;
    EXPECT_LT(std::abs(glm::dot(k.hexla->transform().rotation(), turned)) - 1, 1e-4f) << "her turn as she fell";
    EXPECT_TRUE(k.t.find("HexlaLook")->activeSelf());
    EXPECT_FALSE(k.t.path("BlindMark")->activeSelf());
    EXPECT_FALSE(
        testing_support::field<bool>(*k.ai, "hitByArrow") || testing_support::field<bool>(*k.ai, "ragdollSpawn") ||
        testing_support::field<bool>(*k.ai, "hexlaInBastu") || testing_support::field<bool>(*k.ai, "bastuTimeOff") ||
        testing_support::field<bool>(*k.ai, "seePlayer"));
    // The sauna's clocks are back at their full 15 s and 20 s, though the loop had left the first
    // at 3. Her next stay begins afresh.
    EXPECT_FLOAT_EQ(testing_support::field<float>(*k.ai, "bastuTimer"), 15);
    EXPECT_FLOAT_EQ(testing_support::field<float>(*k.ai, "bastuDoorTimer"), 20);
    EXPECT_TRUE(testing_support::field<bool>(*k.ai, "waypointStop"));
    EXPECT_EQ(k.hexla->tag(), "hexla") << "weapons and zones know her again";
}

TEST(HexlaReturn, SheComesBackAngryWhileThePlayerCarriesTheTeddyAndForgivesTheSpider) {
    // The spider's death outweighs the teddy: with both set, the return clears both and she does
    // not set out in a chase. Only the teddy on its own survives the return and gives her chase
    // speed.
    struct Row {
        bool teddy, spider;
        bool chase, teddyAfter, spiderAfter;
    } rows[] = {
        {true, false, true, true, false}, {true, true, false, false, false}, {false, true, false, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.teddy) + std::to_string(r.spider));
        KnockoutWorld k;
        k.wake();
        k.ai->struckByCar();
        k.steps(2);
        testing_support::setField(*k.ai, "playerHaveTeddy", r.teddy);
        testing_support::setField(*k.ai, "spiderIsDead", r.spider);
        // Calling noArrow() directly brings her back without the fade and countdown, so the two
        // flags are read just as they were set.
        k.restart->noArrow();
        EXPECT_EQ(testing_support::field<bool>(*k.ai, "playerHaveTeddy"), r.teddyAfter);
        EXPECT_EQ(testing_support::field<bool>(*k.ai, "spiderIsDead"), r.spiderAfter);
        if (r.chase) {
            EXPECT_FLOAT_EQ(k.agent->speed, 4.3f);
            EXPECT_FLOAT_EQ(k.anim->state("Walk")->speed, 2.0f);
        }
    }
}

TEST(HexlaReturn, AReturnWithinTheBlindnessGivesHerBackHerSightAndCollider) {
    KnockoutWorld k;
    k.settings("DiffData", 2);  // Hard: back as soon as the body has faded
    k.wake();
    k.ai->sprayedWithPepper();
    k.t.path("CloseSensor")->setActive(true);
    k.steps(2);
    ASSERT_FALSE(k.colliderOn());
    k.ai->struckByCar();
    // returnAfter() gives -1 when she stays away, hence the check for more than 0. On Hard she is
    // back about 5 s after the car, long before the 30 s of blindness run out, so what follows is
    // the return's doing.
    ASSERT_GT(returnAfter(k, 10), 0);
    EXPECT_FALSE(testing_support::field<bool>(*k.ai, "hitByPepper"));
    EXPECT_TRUE(k.colliderOn());
    EXPECT_TRUE(k.eye->enabled());
    EXPECT_FALSE(k.t.path("CloseSensor")->activeSelf());
    EXPECT_FALSE(k.t.path("BlindMark")->activeSelf());
}

TEST(HexlaReturn, ADeadlyFallFadesTheBodyAtOnceAndBringsHerBackAsItGoes) {
    KnockoutWorld k;
    k.settings("DiffData", 3);  // Extreme: the body would lie 15 s
    k.wake();
    k.ai->struckByCar();
    k.steps(2);
    GameObject* body = k.t.find("HexlaRagdoll(Clone)");
    ASSERT_NE(body, nullptr);
    auto* skin = body->transform().find("Body")->gameObject().getComponent<engine::MeshRenderer>();
    k.seconds(1);
    // Still fully opaque after a second, so the fading seen below comes from the fall and not from
    // the body's own clock.
    EXPECT_FLOAT_EQ(skin->color().a, 1);
    k.restart->playerFallDead = true;
    k.seconds(1);
    // The fade takes 5 s, so one second of it takes a fifth off the alpha: 1 - 1/5 = 0.8.
    EXPECT_NEAR(skin->color().a, 0.8f, 0.01f);
    EXPECT_FALSE(body->transform().find("Body/Bat")->gameObject().activeSelf());
    // The fading body needs a transparent shader, since an opaque one would not show the falling
    // alpha.
    EXPECT_EQ(skin->currentMaterial().shader, "Legacy Shaders/Transparent/VertexLit");
    double back = returnAfter(k, 10);
    // This is measured from here and not from the hit: 4 of the 5 s of fading are left, and the
    // car's countdown on Extreme is 0.
    EXPECT_NEAR(back, 4, 0.1);
    EXPECT_FALSE(k.restart->playerFallDead);
}

TEST(HexlaReturn, TheStatueBreaksFallsApartAndGoesFiveSecondsLater) {
    for (bool toppled : {false, true}) {
        SCOPED_TRACE(toppled ? "toppled onto the floor" : "after its wait");
        KnockoutWorld k;
        // The wait is set on the template before the strike, so that the statue made from it
        // carries the value. With 30 s the toppled statue cannot break by its wait within the
        // test, which leaves the floor as the only cause.
        k.t.world->findTemplate("HexlaFreezedoll")->getComponent<game::FrozenStatue>()->fadeStartTime =
            toppled ? 30 : 1;
        k.wake();
        k.ai->frozenByTrap();
        k.seconds(2.6f);
        GameObject* statue = k.t.find("HexlaFreezedoll(Clone)");
        ASSERT_NE(statue, nullptr);
        auto* breaks = statue->getComponent<game::FrozenStatue>();
        // The head is fetched while it still hangs on the statue; after the break it has no parent
        // and could not be reached through it.
        GameObject* head = breaks->head.get();
        EXPECT_FALSE(breaks->haveBreaked);
        if (toppled)
            breaks->onTriggerEnter(*game::firstCollider(k.t.find("Floor")));
        else
            k.seconds(1.1f);
        EXPECT_TRUE(breaks->haveBreaked);
        EXPECT_FALSE(head->getComponent<engine::RigidBody>()->isKinematic());
        EXPECT_EQ(head->transform().parent(), nullptr) << "it comes loose";
        EXPECT_GT(firstStart(k.t, "crash"), 0);
        if (toppled) continue;  // its pieces go 5 s after its wait
        // 4.8 s and 0.3 s lie on either side of the five seconds. As the pieces go, the countdown
        // to her return starts.
        k.seconds(4.8f);
        EXPECT_FALSE(head->destroyRequested());
        k.seconds(0.3f);
        EXPECT_TRUE(k.restart->startTimer);
        k.steps(1);
        EXPECT_EQ(k.t.find("HexlaFreezedoll(Clone)"), nullptr);
    }
}

TEST(HexlaReturn, TheShotThrowsHerBodyAwayFromThePlayer) {
    KnockoutWorld k;
    k.wake();
    // The player differs from her in x alone, so a push straight away from them runs along +x and
    // leaves z at about 0.
    k.player->transform().setPosition(k.hexla->transform().position() + Vec3(-4, 0, 0));
    k.ai->struckByShot();
    k.steps(3);
    GameObject* body = k.t.path("HexlaForceRagdoll(Clone)/Body");
    ASSERT_NE(body, nullptr);
    Vec3 v = body->getComponent<engine::RigidBody>()->velocity();
    EXPECT_GT(v.x, 1) << "away from the player, who stands 4 m to her -x";
    EXPECT_NEAR(v.z, 0, 0.1f);
}

TEST(HexlaReturn, TheCarDrivenIntoHerKnocksHerOutOnceUnlessSheStandsBesideIt) {
    KnockoutWorld k(json::object(), json::array({{{"name", "Bumper"}, {"components", {comp("carHitHexla")}}}}));
    auto* car = k.t.find("GameController")->getComponent<game::CarState>();
    ASSERT_NE(car, nullptr);
    k.wake();
    auto* zone = k.t.find("Bumper")->getComponent<game::CarBumperZone>();
    k.steps(1);
    // The test hands her collider to the zone itself, so no body has to move and only the flags
    // decide the outcome.
    engine::Collider& her = *game::firstCollider(k.hexla);
    // The parked car: she walks into its zone on her rounds and nothing happens.
    zone->onTriggerEnter(her);
    EXPECT_FALSE(testing_support::field<bool>(*k.ai, "hitByCar"));
    // A refused touch must not use up the zone's single hit, or the car could no longer strike her
    // once it drives.
    EXPECT_FALSE(zone->noMoreHit);
    car->carMoving = true;
    testing_support::setField(*k.ai, "hexlaStandBesideCar", true);
    zone->onTriggerEnter(her);
    EXPECT_FALSE(testing_support::field<bool>(*k.ai, "hitByCar"));
    EXPECT_FALSE(zone->noMoreHit);
    testing_support::setField(*k.ai, "hexlaStandBesideCar", false);
    zone->onTriggerEnter(her);
    EXPECT_TRUE(testing_support::field<bool>(*k.ai, "hitByCar"));
    // The return clears hitByCar while the car still moves and she is not beside it. Only the
    // zone's spent hit can then keep the flag down at the next touch.
    k.restart->noArrow();
    zone->onTriggerEnter(her);
    EXPECT_FALSE(testing_support::field<bool>(*k.ai, "hitByCar")) << "once for the life of the zone";
}

TEST(HexlaReturn, TheGoneNoticeShowsFiveSecondsAndIsNotLengthened) {
    KnockoutWorld k;
    auto* gone = k.t.path("Notices/hexlaGoneEasyText1")->getComponent<game::HexlaGoneText>();
    auto* img = k.t.path("Notices/hexlaGoneEasyText1")->getComponent<engine::Image>();
    gone->textOnOff = true;
    k.t.stepSeconds(3, 0.02f);
    // Asking again after 3 s must not restart the clock. The notice is still there at 3 + 1.9 =
    // 4.9 s and gone at 5.1 s; a restarted one would last until 8 s.
    gone->textOnOff = true;
    EXPECT_TRUE(img->enabled());
    k.t.stepSeconds(1.9f, 0.02f);
    EXPECT_TRUE(img->enabled());
    k.t.stepSeconds(0.2f, 0.02f);
    EXPECT_FALSE(img->enabled());
    EXPECT_FALSE(gone->textOnOff);
}
