#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animation.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/elements.h"
#include "engine/ui/touch_controls.h"
#include "game/day/CaptureSequences.h"
#include "game/day/DayController.h"
#include "game/day/EndOfDay.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/hexla/HexlaReturn.h"
#include "game/house/UseRay.h"
#include "game/items/InteractionRay.h"
#include "game/player/FirstPersonController.h"
#include "tests/game/day/day_house.h"
#include "tests/support/fields.h"

using day_test::FlowWorld;

namespace {

struct Captures : ::testing::Test {
    FlowWorld fw;
    game::CaptureSequences* caught = nullptr;
    game::DayController* days = nullptr;
    game::EndOfDay* end = nullptr;
    game::FirstPersonController* controller = nullptr;
    game::EnemyAIHexla* hexla = nullptr;

    void SetUp() override {
        auto errors = fw.load(day_test::houseJson());
        ASSERT_TRUE(errors.empty()) << errors.front();
        fw.stepSeconds(22);  // the first morning: the player is up and Hexla runs
        caught = fw.get<game::CaptureSequences>("Player");
        days = fw.get<game::DayController>("GameController");
        end = fw.get<game::EndOfDay>("GameController");
        controller = fw.get<game::FirstPersonController>("Player");
        hexla = fw.get<game::EnemyAIHexla>("HexlaParent");
        ASSERT_TRUE(caught && days && end && controller && hexla);
        ASSERT_TRUE(fw.path("Player")->activeSelf());
        ASSERT_EQ(days->daysCounter, 1);
        controller->forwardSpeed = 5;
        controller->backwardSpeed = 4;
        controller->sidestepSpeed = 5;
    }
    bool active(const char* p) { return fw.path(p)->activeSelf(); }
    bool frozen() {
        return controller->forwardSpeed == 0 && controller->backwardSpeed == 0 && controller->sidestepSpeed == 0;
    }
    float blackAlpha() { return fw.get<engine::Image>("HUD/BlackScreen")->alpha(); }
    bool dying() { return fw.get<engine::Animation>("Player/Main Camera")->isPlaying("PlayerDie"); }
    // The end of day is done about 7 s after the finish; the player then lies in bed.
    void expectDayEnded() {
        EXPECT_EQ(days->daysCounter, 2);
        EXPECT_FALSE(end->enDayStart);
        EXPECT_FALSE(active("Player"));
        EXPECT_TRUE(active("BedView"));
        EXPECT_FLOAT_EQ(controller->forwardSpeed, 5);
    }
};

TEST_F(Captures, HexlaCatchFreezesTurnsTheViewShowsTheHitAndEndsTheDay) {
    // Hexla behind the player: the eye has to turn.
    fw.path("HexlaParent")->transform().setPosition({5, 0, 1});
    engine::Transform& eye = fw.path("Player/Main Camera")->transform();
    engine::Vec3 before = eye.forward();
    auto* bob = fw.get<engine::Animation>("Player/Main Camera");
    bob->play("HeadBobAnimation");
    testing_support::setField(*caught, "hexlaTakePlayer", true);
    testing_support::setField(*caught, "startFOV", true);
    fw.step();
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(bob->isPlaying("HeadBobAnimation"));  // the steps stop
    EXPECT_TRUE(fw.get<game::UseRay>("DoorRay")->playerTaken);
    EXPECT_TRUE(fw.get<game::InteractionRay>("PickRay")->playerTaken);
    EXPECT_FALSE(active("HUD/Joystick"));
    EXPECT_FALSE(active("HUD/Coffin1"));
    EXPECT_FALSE(active("HUD/CarButton"));
    EXPECT_FALSE(fw.get<engine::TouchLook>("Player/Main Camera")->enabled());

    fw.stepSeconds(0.25f);
    EXPECT_FALSE(testing_support::field<bool>(*caught, "hexlaTakePlayer"));
    // One run per frame for 0.2 s, each turning speed x frame time: about 0.6 rad in all.
    float turned = std::acos(std::clamp(glm::dot(before, eye.forward()), -1.0f, 1.0f));
    EXPECT_NEAR(turned, 0.6f, 0.08f);
    // The capture sound once, however many runs started.
    EXPECT_EQ(fw.started("caught"), 1u);
    EXPECT_EQ(fw.started("caughtNightmare"), 0u);
    // The view narrows to 30 degrees within 0.3 s.
    fw.stepSeconds(0.1f);
    EXPECT_LE(fw.get<engine::Camera>("Player/Main Camera")->fieldOfView, 30.0f);
    EXPECT_TRUE(testing_support::field<bool>(*caught, "stopFOV"));
    // The hit overlay shows 0.8 s after the catch.
    fw.stepSeconds(0.6f);
    EXPECT_TRUE(active("HUD/BloodHit"));
    // The screen goes black and the day ends.
    fw.stepSeconds(2.5f);
    EXPECT_GT(blackAlpha(), 0.9f);
    fw.stepSeconds(4);
    expectDayEnded();
    EXPECT_FLOAT_EQ(fw.get<engine::Camera>("Player/Main Camera")->fieldOfView, 60);
}

TEST_F(Captures, FullCatchShowsTheDeathViewAfterPointEight) {
    testing_support::setField(*hexla, "playerCaughtLastTime", true);
    testing_support::setField(*caught, "hexlaTakePlayer", true);
    fw.step();
    fw.stepSeconds(0.7f);
    EXPECT_FALSE(dying());
    EXPECT_TRUE(testing_support::field<bool>(*caught, "hexlaTakePlayer"));
    fw.stepSeconds(0.2f);
    EXPECT_TRUE(dying());
    fw.stepSeconds(0.2f);
    EXPECT_FALSE(testing_support::field<bool>(*caught, "hexlaTakePlayer"));
}

TEST_F(Captures, DeadlyFallFreezesDarkensShowsTheStuckOverlayAndEndsTheDay) {
    testing_support::setField(*hexla, "ragdollSpawn", true);
    // The controller starts it by name on landing.
    ASSERT_TRUE(caught->call("fallingDead"));
    EXPECT_TRUE(frozen());
    EXPECT_TRUE(active("HUD/BloodStuck"));
    EXPECT_EQ(fw.started("stand"), 1u);  // the player stands up
    EXPECT_TRUE(fw.get<game::HexlaReturn>("GameController")->playerFallDead);
    EXPECT_FALSE(active("HUD/Joystick"));
    // A fall leaves the coffin and car buttons as they were.
    EXPECT_TRUE(active("HUD/Coffin1"));
    EXPECT_TRUE(active("HUD/CarButton"));
    fw.step();
    EXPECT_TRUE(dying());
    fw.stepSeconds(3.1f);  // 2 s after the finish the black screen fades in over 0.8 s
    EXPECT_GT(blackAlpha(), 0.9f);
    fw.stepSeconds(4.2f);
    expectDayEnded();
}

TEST_F(Captures, ExplosionAndSpiderRunTheirOwnSequences) {
    testing_support::setField(*caught, "explodingPlayer", true);
    fw.step();
    EXPECT_TRUE(testing_support::field<bool>(*hexla, "dontHitPlayer"));
    EXPECT_TRUE(active("HUD/BloodStuck"));
    EXPECT_TRUE(active("HUD/Coffin1"));
    fw.stepSeconds(7.5f);
    expectDayEnded();

    fw.stepSeconds(16);  // the second morning
    ASSERT_TRUE(active("Player"));
    fw.path("HUD/Coffin1")->setActive(true);
    testing_support::setField(*caught, "spiderBitePlayer", true);
    fw.step();
    EXPECT_TRUE(testing_support::field<bool>(*hexla, "dontHitPlayer"));
    EXPECT_FALSE(active("HUD/Coffin1"));
    EXPECT_FALSE(active("HUD/BloodHit"));
    EXPECT_EQ(fw.started("caught") + fw.started("caughtNightmare"), 0u);
    fw.stepSeconds(7.5f);
    EXPECT_EQ(days->daysCounter, 3);
}

// Hiding in a coffin or the car during the fall's sequence switches the player off; the end of
// the day must still run to its end, or no day could ever end again.
TEST_F(Captures, HidingDuringAFallDeathStillEndsTheDay) {
    ASSERT_TRUE(caught->call("fallingDead"));
    fw.step();
    fw.path("Player")->setActive(false);  // what a coffin button does
    fw.stepSeconds(8);
    EXPECT_EQ(days->daysCounter, 2);
    EXPECT_FALSE(end->enDayStart);
    EXPECT_TRUE(fw.get<engine::TouchLook>("Player/Main Camera")->enabled());
    // The next capture ends the next day.
    fw.stepSeconds(16);
    ASSERT_TRUE(active("Player"));
    testing_support::setField(*caught, "hexlaTakePlayer", true);
    fw.stepSeconds(7.5f);
    EXPECT_EQ(days->daysCounter, 3);
}

// Two causes landing in the same frame must still start one sequence; left waiting, the flags
// would never clear and the game would hang.
TEST_F(Captures, TwoCaptureFlagsInOneFrameStartTheFirstSequence) {
    struct Case {
        bool hexla, spider, blast;
        const char* overlay;
    };
    for (Case c : {Case{true, true, false, "HUD/BloodHit"}, Case{false, true, true, nullptr},
                   Case{true, false, true, "HUD/BloodHit"}}) {
        fw.stepSeconds(16);
        ASSERT_TRUE(active("Player"));
        float day = days->daysCounter;
        testing_support::setField(*caught, "hexlaTakePlayer", c.hexla);
        testing_support::setField(*caught, "spiderBitePlayer", c.spider);
        testing_support::setField(*caught, "explodingPlayer", c.blast);
        fw.step();
        EXPECT_TRUE(frozen());
        fw.stepSeconds(1);
        EXPECT_FALSE(testing_support::field<bool>(*caught, "hexlaTakePlayer") ||
                     testing_support::field<bool>(*caught, "spiderBitePlayer") ||
                     testing_support::field<bool>(*caught, "explodingPlayer"));
        if (c.overlay)
            EXPECT_TRUE(active(c.overlay));
        else
            EXPECT_FALSE(active("HUD/BloodStuck"));  // the spider's bite, not the blast
        fw.stepSeconds(7);
        EXPECT_EQ(days->daysCounter, day + 1);
    }
}

TEST_F(Captures, HidingFlagsAreClearedOnlyWhileThePlayerIsOut) {
    testing_support::setField(*hexla, "hidingUnderBed2", true);
    testing_support::setField(*hexla, "playerHidingInCar", true);
    fw.step();
    EXPECT_FALSE(testing_support::field<bool>(*hexla, "hidingUnderBed2"));
    EXPECT_FALSE(testing_support::field<bool>(*hexla, "playerHidingInCar"));
    fw.path("Player")->setActive(false);
    testing_support::setField(*hexla, "hidingUnderBed2", true);
    fw.step(3);
    EXPECT_TRUE(testing_support::field<bool>(*hexla, "hidingUnderBed2"));
}

}  // namespace
