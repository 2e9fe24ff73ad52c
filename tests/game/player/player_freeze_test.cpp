// The player's freeze: frozen in place under the ice picture for 10 s with the controls and both
// rays off, Hexla alerted (and seeing far while she is up), then the thaw: the ice-break sound,
// the controls back and the speeds of the height the player stands at, unless she has caught the
// player meanwhile.

#include <gtest/gtest.h>

#include "engine/ui/elements.h"
#include "game/player/PlayerFreeze.h"
#include "tests/game/items/traps_fixture.h"
#include "tests/support/fields.h"

using namespace traps_test;
using namespace testing_support;

namespace {

struct PlayerFrozen : ::testing::Test {
    Room r;
    game::PlayerFreeze* freeze = nullptr;
    engine::Image* ice = nullptr;
    void SetUp() override {
        freeze = r.find("GameController")->getComponent<game::PlayerFreeze>();
        ice = r.path("HUD/FreezeScreen")->getComponent<engine::Image>();
    }
    float speeds() { return r.fps->forwardSpeed + r.fps->backwardSpeed + r.fps->sidestepSpeed; }
};

constexpr const char* kControls[] = {"HUD/moveJoystick", "HUD/CrouchButtonParent", "HUD/AllBedButtons"};
constexpr const char* kRays[] = {"DoorRay", "PickUpRay"};

// The freeze: still, the controls and the rays off, the ice fading in, the noise alert; her long
// sight only while she is up (the start of a pepper spray does not count) and her eye is on.
TEST(PlayerFreeze, TheFreezeStopsThePlayerAndAlertsHerWithTheLongSightWhileSheIsUp) {
    struct Row {
        const char* state;
        bool farSight;
    } rows[] = {{"up", true},           {"hitByArrow", false}, {"hitByGun", false}, {"hitByCar", false},
                {"bastuKilled", false}, {"freeze", false},     {"eye off", false},  {"hitByPepperStart", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        Room r;
        std::string s = row.state;
        game::EnemyAIHexla& h = *r.hexla;
        putHexlaIn(r, s);
        setField(h, "startTimerSearch", true);
        setField(h, "HexlaSearching", true);
        setField(h, "timerSearch", 4);
        float before = r.oddSeeRange();
        auto* freeze = r.find("GameController")->getComponent<game::PlayerFreeze>();

        freeze->playerFreezeStuck();
        EXPECT_TRUE(freeze->playerStuckTimer);
        EXPECT_TRUE(freeze->freezeON);
        EXPECT_EQ(r.fps->forwardSpeed + r.fps->backwardSpeed + r.fps->sidestepSpeed, 0);
        for (const char* hidden : kControls) EXPECT_FALSE(r.shown(hidden)) << hidden;
        for (const char* ray : kRays) EXPECT_FALSE(r.shown(ray)) << ray;
        EXPECT_TRUE(field<bool>(h, "hexlaHearObject") && !field<bool>(h, "startTimerSearch") &&
                    !field<bool>(h, "HexlaSearching") && field<float>(h, "timerSearch") == 0);
        EXPECT_FLOAT_EQ(r.seeRange(), row.farSight ? 200.0f : before);
    }
}

// Thawed after 10 s: the speeds of the height the player stands at (standing, crouched, anything
// else leaves the player still), the ice-break sound and the controls; the rays come back in any
// case, and the countdown is ready for the next freeze.
TEST(PlayerFreeze, TheThawGivesTheSpeedsOfTheHeightThePlayerStandsAt) {
    struct Row {
        float height;
        float forward, backward, sideways;
    } rows[] = {{2.76f, 5, 4, 5}, {1.8f, 1, 1, 1}, {2.31f, 0, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.height);
        Room r;
        auto* freeze = r.find("GameController")->getComponent<game::PlayerFreeze>();
        freeze->playerFreezeStuck();
        r.body->height = row.height;
        r.stepSeconds(9.9f);
        EXPECT_TRUE(freeze->playerStuckTimer);
        EXPECT_EQ(r.sounds("ice"), 0u);
        r.stepSeconds(0.2f);
        EXPECT_FALSE(freeze->playerStuckTimer);
        EXPECT_TRUE(freeze->freezeOFF);
        EXPECT_FLOAT_EQ(freeze->timerCount, 10);
        EXPECT_EQ(r.sounds("ice"), 1u);
        EXPECT_FLOAT_EQ(r.fps->forwardSpeed, row.forward);
        EXPECT_FLOAT_EQ(r.fps->backwardSpeed, row.backward);
        EXPECT_FLOAT_EQ(r.fps->sidestepSpeed, row.sideways);
        for (const char* back : kControls) EXPECT_TRUE(r.shown(back)) << back;
        for (const char* ray : kRays) EXPECT_TRUE(r.shown(ray)) << ray;
    }
}

// Caught while frozen: the thaw brings back only the two rays.
TEST_F(PlayerFrozen, CaughtMeanwhileOnlyTheRaysComeBack) {
    freeze->playerFreezeStuck();
    r.stepSeconds(5);
    setField(*r.hexla, "playerGetCaught", true);
    r.stepSeconds(5.2f);
    EXPECT_FALSE(freeze->playerStuckTimer);
    EXPECT_EQ(speeds(), 0);
    EXPECT_EQ(r.sounds("ice"), 0u);
    for (const char* hidden : kControls) EXPECT_FALSE(r.shown(hidden)) << hidden;
    for (const char* ray : kRays) EXPECT_TRUE(r.shown(ray)) << ray;
}

// A second freeze 5 s into the first does not lengthen it: the player thaws when the first ends.
TEST_F(PlayerFrozen, ASecondFreezeDoesNotLengthenTheFirst) {
    freeze->playerFreezeStuck();
    r.stepSeconds(5);
    freeze->playerFreezeStuck();
    r.stepSeconds(5.1f);
    EXPECT_FALSE(freeze->playerStuckTimer);
    EXPECT_FLOAT_EQ(r.fps->forwardSpeed, 5);
    EXPECT_FLOAT_EQ(freeze->timerCount, 10);
}

// The ice fades in, asked again every frame, until it is nearly whole (about 9.2 s), then fades
// out after the thaw until it is nearly clear, and is clear.
TEST_F(PlayerFrozen, TheIcePictureFadesInOverTheFreezeAndOutAfterTheThaw) {
    EXPECT_FLOAT_EQ(ice->alpha(), 0);
    freeze->playerFreezeStuck();
    r.stepSeconds(4);
    EXPECT_GT(ice->alpha(), 0.5f);
    EXPECT_TRUE(freeze->freezeON);
    r.stepSeconds(4.9f);  // 8.9 s
    EXPECT_TRUE(freeze->freezeON);
    r.stepSeconds(0.6f);  // 9.5 s
    EXPECT_FALSE(freeze->freezeON);
    EXPECT_GT(ice->alpha(), 0.9f);
    r.stepSeconds(1.0f);  // 10.5 s: thawed, fading out
    EXPECT_TRUE(freeze->freezeOFF);
    EXPECT_LT(ice->alpha(), 0.9f);
    r.stepSeconds(6);
    EXPECT_FALSE(freeze->freezeOFF);
    EXPECT_FLOAT_EQ(ice->alpha(), 0);
}

}  // namespace
