// How Hexla answers what strikes her: the five knock-outs with their clips, tags, bodies and
// notices, the pepper's blindness, the sauna's heat and door, her anger, and the two routines of
// her patrol that a knock-out or a catch cuts short.

#include "tests/game/hexla/knockout_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_test;

namespace {

struct Hit {
    const char* name;
    void (*strike)(KnockoutWorld&);
    const char* clip;  // her clip, nullptr for none
    float clipSpeed;
    const char* tag;   // her tag after it
    const char* body;  // the template of the body that takes her place
    float after;       // seconds until it does
    bool shotNotice;
};

void heat(KnockoutWorld& k) {
    testing_support::setField(*k.ai, "hexlaInBastu", true);
    testing_support::setField(*k.ai, "bastuswitchOn", true);
    testing_support::setField(*k.ai, "bastuBomNere", true);
    testing_support::setField(*k.ai, "bastuTimer", 0.01f);  // the heat's last moment
    testing_support::setField(*k.ai, "bastuDoorTimer", 20);
}

const Hit kHits[] = {
    {"arrow", [](KnockoutWorld& k) { k.ai->struckByArrow(); }, "arrowHit", 0.8f, "Untagged", "HexlaRagdoll", 3, false},
    {"shot", [](KnockoutWorld& k) { k.ai->struckByShot(); }, nullptr, 0, "hexla", "HexlaForceRagdoll", 0, true},
    {"car", [](KnockoutWorld& k) { k.ai->struckByCar(); }, nullptr, 0, "Untagged", "HexlaRagdoll", 0, false},
    {"freeze trap", [](KnockoutWorld& k) { k.ai->frozenByTrap(); }, "freezeTrap", 1, "Untagged", "HexlaFreezedoll",
     2.5f, false},
    {"sauna", heat, nullptr, 0, "hexla", "HexlaRagdoll", 3, false},
};

}  // namespace

TEST(HexlaKnockouts, EachHitPlaysItsClipAndPutsItsBodyInHerPlaceWithTheNoticeOfTheDifficulty) {
    for (const Hit& hit : kHits) {
        SCOPED_TRACE(hit.name);
        KnockoutWorld k;
        k.wake();
        k.steps(20);
        testing_support::setField(*k.ai, "huntPlayer", true);
        hit.strike(k);
        k.steps(1);
        bool weapon = std::string(hit.name) != "sauna";
        EXPECT_TRUE(k.ai->knockedOut());
        EXPECT_TRUE(k.ai->knockOutBegun());
        if (weapon) {
            EXPECT_FALSE(testing_support::field<bool>(*k.ai, "huntPlayer"));
        }
        EXPECT_FLOAT_EQ(k.agent->speed, 0) << "she stops where it strikes her";
        EXPECT_EQ(k.hexla->tag(), hit.tag);
        for (const char* clip : {"arrowHit", "freezeTrap"})
            EXPECT_EQ(k.anim->isPlaying(clip), hit.clip && std::string(hit.clip) == clip) << clip;
        if (hit.clip) {
            EXPECT_FLOAT_EQ(k.anim->state(hit.clip)->speed, hit.clipSpeed);
        }
        // The hunt music hears of it at every step of a knock-out by a weapon, a car or a trap.
        EXPECT_EQ(k.music->hexlaDead, weapon);
        if (hit.after > 0) {
            k.seconds(hit.after - 0.1f);
            EXPECT_EQ(k.anyBody(), 0);
            EXPECT_TRUE(k.visible());
            EXPECT_EQ(k.noticeShown(), "");
            k.seconds(0.2f);
        }
        EXPECT_EQ(k.bodies(hit.body), 1);
        EXPECT_EQ(k.anyBody(), 1);
        EXPECT_FALSE(k.visible());
        k.steps(1);
        EXPECT_EQ(k.noticeShown(), hit.shotNotice ? "hexlaGoneNormalShotText" : "hexlaGoneNormalText1");
        // Where she stood, and her unseen self stays there until her return.
        Vec3 fell = k.t.find(std::string(hit.body) + "(Clone)")->transform().position();
        EXPECT_LT(glm::length(fell - k.hexla->transform().position()), 1e-4f);
        k.seconds(2);
        EXPECT_LT(glm::length(fell - k.hexla->transform().position()), 1e-4f);
    }
}

TEST(HexlaKnockouts, ASecondHitBeforeHerReturnAddsNoBody) {
    KnockoutWorld k;
    k.wake();
    k.ai->struckByArrow();
    k.steps(1);
    k.seconds(1);
    k.ai->struckByArrow();
    k.ai->struckByShot();
    k.ai->struckByCar();
    k.seconds(2.5f);
    EXPECT_EQ(k.anyBody(), 1);
    EXPECT_EQ(k.bodies("HexlaRagdoll"), 1);
}

TEST(HexlaKnockouts, TheNoticeIsTheDifficultysOwnNoneInPracticeAndNoBodyDuringAGameOver) {
    struct Row {
        int diff;
        bool shot;
        const char* notice;
    } rows[] = {{0, false, "hexlaGoneNormalText1"},
                {0, true, "hexlaGoneNormalShotText"},
                {1, false, "hexlaGoneEasyText1"},
                {1, true, "hexlaGoneEasyShotText"},
                {2, false, "hexlaGoneHardText1"},
                {2, true, "hexlaGoneHardShotText"},
                {3, false, "hexlaGoneExtremeText1"},
                {3, true, "hexlaGoneExtremeShotText"},
                {4, false, ""},
                {4, true, ""}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.diff) + (r.shot ? " shot" : " car"));
        KnockoutWorld k;
        k.settings("DiffData", r.diff);
        k.wake();
        r.shot ? k.ai->struckByShot() : k.ai->struckByCar();
        k.steps(2);
        EXPECT_EQ(k.noticeShown(), r.notice);
        EXPECT_EQ(k.anyBody(), 1) << "the body comes in Practice too";
    }
    // A game-over cut-scene runs: nothing takes her place and nothing is announced.
    KnockoutWorld k;
    k.wake();
    k.cutscenes->endSceneRunning = true;
    k.ai->struckByShot();
    k.steps(2);
    EXPECT_EQ(k.anyBody(), 0);
    EXPECT_EQ(k.noticeShown(), "");
    EXPECT_TRUE(k.visible());
}

TEST(HexlaKnockouts, PepperBlindsHerThirtySecondsSheStopsRubsHerEyesThenPatrolsBlind) {
    KnockoutWorld k;
    k.wake();
    k.steps(20);
    testing_support::setField(*k.ai, "seePlayer", true);
    testing_support::setField(*k.ai, "hexlaIsFollow", true);
    testing_support::setField(*k.ai, "huntPlayer", true);
    k.ai->sprayedWithPepper();
    k.steps(1);
    EXPECT_FLOAT_EQ(k.agent->speed, 0);
    EXPECT_TRUE(k.anim->isPlaying("pepperHit"));
    EXPECT_FALSE(k.colliderOn());
    EXPECT_FALSE(k.eye->enabled());
    EXPECT_TRUE(k.t.path("BlindMark")->activeSelf());
    EXPECT_FALSE(testing_support::field<bool>(*k.ai, "seePlayer") ||
                 testing_support::field<bool>(*k.ai, "hexlaIsFollow") ||
                 testing_support::field<bool>(*k.ai, "huntPlayer"));
    EXPECT_TRUE(k.ai->knockedOut()) << "while the clip plays";
    // The clip ends: she takes a new waypoint and walks there without sight.
    k.seconds(1.5f);
    EXPECT_FALSE(testing_support::field<bool>(*k.ai, "hitByPepperStart"));
    EXPECT_FALSE(k.ai->knockedOut());
    EXPECT_FLOAT_EQ(k.agent->speed, game::EnemyAIHexla::kPatrolSpeed);
    EXPECT_TRUE(testing_support::field<bool>(*k.ai, "hitByPepper"));
    EXPECT_FALSE(k.eye->enabled());
    // Spray again with 12 s of it left: 30 s from then.
    k.seconds(16.5f);
    EXPECT_NEAR(testing_support::field<float>(*k.ai, "blindTimer"), 12, 0.05f);
    k.ai->sprayedWithPepper();
    double sprayed = k.t.world->time().time;
    k.seconds(29.8f);
    EXPECT_TRUE(testing_support::field<bool>(*k.ai, "hitByPepper"));
    EXPECT_FALSE(k.colliderOn());
    for (int i = 0; i < 20 && testing_support::field<bool>(*k.ai, "hitByPepper"); ++i) k.steps(1);
    EXPECT_NEAR(k.t.world->time().time - sprayed, 30, 0.03);
    EXPECT_FALSE(testing_support::field<bool>(*k.ai, "hitByPepper"));
    EXPECT_TRUE(k.colliderOn());
    EXPECT_TRUE(k.eye->enabled());
    EXPECT_FALSE(k.t.path("BlindMark")->activeSelf());
    EXPECT_FALSE(k.t.path("CloseSensor")->activeSelf());
    EXPECT_TRUE(k.anim->isPlaying("pepperHit")) << "once more as she sees again";
    EXPECT_FLOAT_EQ(k.agent->speed, 0);
}

TEST(HexlaKnockouts, TheBlindHexlaSeesAgainWhenSheCatchesThePlayerOrThePlayerTouchesHer) {
    {
        KnockoutWorld k;
        k.wake();
        k.ai->sprayedWithPepper();
        k.seconds(2);
        testing_support::setField(*k.ai, "playerGetCaught", true);
        k.steps(1);
        EXPECT_TRUE(k.colliderOn());
        EXPECT_TRUE(k.eye->enabled());
        EXPECT_FALSE(k.t.path("BlindMark")->activeSelf());
        EXPECT_FLOAT_EQ(testing_support::field<float>(*k.ai, "blindTimer"), 30);
    }
    KnockoutWorld k;
    k.wake();
    k.ai->sprayedWithPepper();
    k.t.path("CloseSensor")->setActive(true);  // as the spray's hit shows it
    k.seconds(2);
    ASSERT_FALSE(k.colliderOn());
    k.player->transform().setPosition(k.hexla->transform().position() + Vec3(0.5f, 0, 0));
    k.steps(2);
    EXPECT_FALSE(testing_support::field<bool>(*k.ai, "hitByPepper"));
    EXPECT_TRUE(k.colliderOn());
    EXPECT_TRUE(k.eye->enabled());
    EXPECT_FALSE(k.t.path("BlindMark")->activeSelf()) << "the mark of her blindness goes with it";
    EXPECT_FALSE(k.t.path("CloseSensor")->activeSelf());
}

TEST(HexlaKnockouts, TheSaunaKillsHerInItsHeatAndLocksAndReleasesHerWithTheHeaterOff) {
    // Heater on, bar down, at the morning's clocks: dead at 15 s, her ragdoll at 18 s; the door,
    // which would lock at 20 s, stays as it was.
    {
        KnockoutWorld k;
        k.wake();
        testing_support::setField(*k.ai, "hexlaInBastu", true);
        testing_support::setField(*k.ai, "bastuswitchOn", true);
        testing_support::setField(*k.ai, "bastuBomNere", true);
        testing_support::setField(*k.ai, "bastuTimer", 15);
        testing_support::setField(*k.ai, "bastuDoorTimer", 20);
        k.seconds(14.9f);
        EXPECT_FALSE(testing_support::field<bool>(*k.ai, "bastuKilled"));
        k.seconds(0.2f);
        EXPECT_TRUE(testing_support::field<bool>(*k.ai, "bastuKilled"));
        EXPECT_FALSE(testing_support::field<bool>(*k.ai, "hexlaInBastu"));
        k.seconds(2.8f);
        EXPECT_EQ(k.anyBody(), 0);
        k.seconds(0.2f);
        EXPECT_EQ(k.bodies("HexlaRagdoll"), 1);
        k.seconds(3);
        EXPECT_EQ(k.t.find("SaunaDoor")->tag(), "bastudoorLocked");
        EXPECT_FALSE(testing_support::field<bool>(*k.ai, "bastuTimeOff"));
    }
    // Heater off, bar down: locked in at 20 s, the obstacle no longer carving; let out at 50 s.
    {
        KnockoutWorld k;
        k.wake();
        testing_support::setField(*k.ai, "hexlaInBastu", true);
        testing_support::setField(*k.ai, "bastuBomNere", true);
        testing_support::setField(*k.ai, "bastuTimer", 15);
        testing_support::setField(*k.ai, "bastuDoorTimer", 20);
        auto* door = k.t.find("SaunaDoor");
        auto* carve = door->getComponent<engine::NavMeshObstacle>();
        k.seconds(19.9f);
        EXPECT_EQ(door->tag(), "bastudoorLocked");
        k.seconds(0.2f);
        EXPECT_EQ(door->tag(), "innerdoorLocked");
        EXPECT_FALSE(carve->carving);
        EXPECT_TRUE(testing_support::field<bool>(*k.ai, "StartbastuSafeTimer"));
        k.seconds(29.8f);
        EXPECT_FALSE(door->getComponent<engine::Animation>()->isPlaying("InnerdoorOpen"));
        k.seconds(0.2f);
        EXPECT_TRUE(door->getComponent<engine::Animation>()->isPlaying("InnerdoorOpen"));
        EXPECT_FALSE(testing_support::field<bool>(*k.ai, "StartbastuSafeTimer"));
        EXPECT_FALSE(testing_support::field<bool>(*k.ai, "bastuKilled"));
    }
    // The bar lifted with the heater off: the door's clock starts over.
    {
        KnockoutWorld k;
        k.wake();
        testing_support::setField(*k.ai, "hexlaInBastu", true);
        testing_support::setField(*k.ai, "bastuDoorTimer", 3);
        k.steps(1);
        EXPECT_FLOAT_EQ(testing_support::field<float>(*k.ai, "bastuDoorTimer"), 20);
    }
}

TEST(HexlaKnockouts, TheHeatSparesAHexlaAlreadyKnockedOutInTheSauna) {
    KnockoutWorld k;
    k.wake();
    testing_support::setField(*k.ai, "hexlaInBastu", true);
    testing_support::setField(*k.ai, "bastuswitchOn", true);
    testing_support::setField(*k.ai, "bastuBomNere", true);
    testing_support::setField(*k.ai, "bastuTimer", 2);
    testing_support::setField(*k.ai, "bastuDoorTimer", 20);
    k.ai->struckByArrow();
    k.seconds(5);
    EXPECT_FALSE(testing_support::field<bool>(*k.ai, "bastuKilled"));
    EXPECT_FLOAT_EQ(testing_support::field<float>(*k.ai, "bastuTimer"), 2);
    EXPECT_EQ(k.anyBody(), 1);
    // And one killed by the heat is not knocked out a second time by a later hit.
    KnockoutWorld s;
    s.wake();
    heat(s);
    s.steps(1);
    s.seconds(1);
    s.ai->struckByArrow();
    s.seconds(3);
    EXPECT_EQ(s.anyBody(), 1);
}

TEST(HexlaKnockouts, TheTeddyMakesHerEyesRedAndItsMusicPlayUntilSevenSecondsAfterItLeavesTheHand) {
    for (int diff : {1, 4}) {
        SCOPED_TRACE(diff);
        KnockoutWorld k;
        k.settings("DiffData", diff);
        k.wake();
        auto* eyes = k.t.path("HexlaLook/Eyes")->getComponent<engine::MeshRenderer>();
        engine::Color before = eyes->color();
        testing_support::setField(*k.ai, "playerHaveTeddy", true);
        k.steps(1);
        bool angry = diff != 4;
        EXPECT_EQ(eyes->color() == game::EnemyAIHexla::kAngryEyes, angry);
        EXPECT_EQ(k.teddy->startFade, angry);
        testing_support::setField(*k.ai, "playerHaveTeddy", false);
        k.seconds(6.9f);
        EXPECT_EQ(eyes->color() == game::EnemyAIHexla::kAngryEyes, angry);
        k.seconds(0.2f);
        EXPECT_EQ(eyes->color() == (angry ? game::EnemyAIHexla::kCalmEyes : before), true);
        EXPECT_FALSE(k.teddy->startFade);
    }
}

TEST(HexlaKnockouts, ABodyLostWithHerRoutineIsPutInHerPlaceWhenSheIsBackOn) {
    // The day ends under her while the arrow's body is due: her object goes off, and her routine
    // with it. She would stay knocked out for good; the body comes once she is on again.
    KnockoutWorld k;
    k.wake();
    k.ai->struckByArrow();
    k.seconds(1);
    k.hexla->setActive(false);
    k.seconds(5);
    EXPECT_EQ(k.anyBody(), 0);
    k.hexla->setActive(true);
    k.steps(2);
    EXPECT_EQ(k.bodies("HexlaRagdoll"), 1);
}

TEST(HexlaKnockouts, ATrapDroppedDuringACatchLeavesHerStanding) {
    KnockoutWorld k;
    k.wake();
    k.ai->startRoutine(k.ai->dropBearTrap());
    k.seconds(10.5f);
    ASSERT_TRUE(testing_support::field<bool>(*k.ai, "droppingBeartrap"));
    testing_support::setField(*k.ai, "playerGetCaught", true);
    k.seconds(2);
    EXPECT_FALSE(testing_support::field<bool>(*k.ai, "droppingBeartrap"));
    EXPECT_FLOAT_EQ(k.agent->speed, 0);
}
