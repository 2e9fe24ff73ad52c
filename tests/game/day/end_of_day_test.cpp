/*
 * Follows the end of a day step by step, from the fading ambience through the reset of player,
 * Hexla and house to the next morning, and does the same for a capture under the bed. The tests
 * first spoil the state that the routine has to restore, then start it and look just before and
 * just after the moments when something is due. The ad hub's calls are counted to see when an
 * interstitial is shown. The last test loads a small scene of its own for the hint zone.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/ui/elements.h"
#include "engine/ui/touch_controls.h"
#include "game/day/DayController.h"
#include "game/day/EndOfDay.h"
#include "game/day/GetOutHintZone.h"
#include "game/day/UnderBedEndOfDay.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/hexla/EnemyEye.h"
#include "game/music/BackgroundLoop.h"
#include "game/player/FirstPersonController.h"
#include "game/player/HideButton.h"
#include "game/player/PlayerFreeze.h"
#include "game/shell/SlidingHint.h"
#include "tests/game/day/day_house.h"
#include "tests/support/fields.h"

using day_test::FlowWorld;

namespace {

// Loading is left to start, so that a test can choose the ads or load another scene instead. The
// pointers are null until start has run.
struct EndOfDay : ::testing::Test {
    FlowWorld fw;
    game::DayController* days = nullptr;
    game::EndOfDay* end = nullptr;
    game::EnemyAIHexla* hexla = nullptr;
    game::FirstPersonController* controller = nullptr;

    // ASSERT macros return from the function they stand in, which is why this is a void method and
    // not a constructor.
    void start(bool ads = false) {
        auto errors = fw.load(day_test::houseJson(ads));
        ASSERT_TRUE(errors.empty()) << errors.front();
        // Long enough for the first morning to finish and Hexla to be armed, so that the tests
        // begin in the middle of a normal day.
        fw.stepSeconds(22);
        days = fw.get<game::DayController>("GameController");
        end = fw.get<game::EndOfDay>("GameController");
        hexla = fw.get<game::EnemyAIHexla>("HexlaParent");
        controller = fw.get<game::FirstPersonController>("Player");
        ASSERT_TRUE(days && end && hexla && controller);
    }
    bool active(const char* p) { return fw.path(p)->activeSelf(); }
};

TEST_F(EndOfDay, PutsPlayerAndHexlaBackRestoresTheHouseAndStartsTheNextMorning) {
    start();
    ASSERT_TRUE(hexla->enabled());
    engine::GameObject* player = fw.path("Player");
    engine::GameObject* her = fw.path("HexlaParent");
    // Both are moved away from their starting places and the speeds set to zero, so that values
    // found right afterwards must come from the reset.
    player->transform().setPosition({7, 0, 7});
    her->transform().setPosition({3, 0, 8});
    her->transform().setEulerAngles({0, 45, 0});
    controller->forwardSpeed = controller->backwardSpeed = controller->sidestepSpeed = 0;
    // A hunt, a capture and a closed prison cell all at once, which the end of the day has to
    // clear together.
    testing_support::setField(*hexla, "playerGetCaught", true);
    testing_support::setField(*hexla, "huntPlayer", true);
    testing_support::setField(*hexla, "playerInPrison", true);
    testing_support::setField(*hexla, "prisondoorClosed", true);
    fw.get<game::HideButton>("HUD/Coffin1")->PlayerHiding = true;
    engine::GameObject* sprung = fw.world->createObject("SprungTrap");
    // The tag decides what happens to a trap: the sprung one is removed overnight, the armed one
    // stays for the next day.
    sprung->setTag("BearTrapActivated");
    engine::GameObject* armed = fw.world->createObject("ArmedTrap");
    armed->setTag("BearTrap");

    end->startRoutine(end->EndDay());
    // Checked without a step in between: the routine runs up to its first wait as soon as it is
    // started.
    EXPECT_TRUE(end->enDayStart);
    EXPECT_TRUE(fw.get<game::BackgroundLoop>("Ambience")->fadeDown);
    // By about 2 s the player is frozen and the joystick hidden, while the player object itself
    // stays active until about 7 s.
    fw.stepSeconds(2.1f);
    EXPECT_TRUE(fw.get<game::PlayerFreeze>("GameController")->freezeOFF);
    EXPECT_FALSE(active("HUD/Joystick"));
    fw.stepSeconds(4.8f);  // 6.9 s: not yet
    EXPECT_TRUE(player->activeSelf());
    fw.stepSeconds(0.2f);

    // At 7.1 s the whole reset has happened: the player is off and at the bed, and the bed view
    // has taken over.
    EXPECT_FALSE(end->enDayStart);
    EXPECT_FALSE(player->activeSelf());
    EXPECT_TRUE(active("BedView"));
    EXPECT_EQ(player->transform().position(), (engine::Vec3{1, 0, 2}));
    EXPECT_NEAR(player->transform().eulerAngles().y, 90, 0.01f);
    EXPECT_TRUE(her->activeSelf());
    // Her position goes back to the start, but the 45 degrees set above are kept.
    EXPECT_EQ(her->transform().position(), (engine::Vec3{10, 0, 10}));
    EXPECT_NEAR(her->transform().eulerAngles().y, 45, 0.01f);  // her rotation stays
    EXPECT_FLOAT_EQ(controller->forwardSpeed, 5);
    EXPECT_FLOAT_EQ(controller->backwardSpeed, 4);
    EXPECT_FLOAT_EQ(controller->sidestepSpeed, 5);
    // She stays switched off through the night and is enabled again by the morning below.
    EXPECT_FALSE(hexla->enabled());
    EXPECT_FALSE(testing_support::field<bool>(*hexla, "playerGetCaught") ||
                 testing_support::field<bool>(*hexla, "huntPlayer"));
    EXPECT_FALSE(fw.get<game::HideButton>("HUD/Coffin1")->PlayerHiding);
    EXPECT_FALSE(active("HUD/Coffin1"));
    EXPECT_FALSE(active("HUD/CrouchButton"));
    EXPECT_TRUE(fw.get<engine::TouchLook>("Player/Main Camera")->enabled());
    // The prison cell is open again.
    EXPECT_FALSE(testing_support::field<bool>(*hexla, "playerInPrison") ||
                 testing_support::field<bool>(*hexla, "prisondoorClosed"));
    EXPECT_TRUE(fw.get<engine::Collider>("Prison/Bars")->enabled());
    EXPECT_FALSE(active("Prison/Extra"));
    EXPECT_FALSE(active("Prison/Camera"));
    EXPECT_EQ(fw.path("prisonDoor")->tag(), "Untagged");
    // Every door and drawer plays its close clip, also those already closed.
    EXPECT_TRUE(fw.get<engine::Animation>("Door1")->isPlaying("InnerdoorClose_d2"));
    EXPECT_TRUE(fw.get<engine::Animation>("Loda1")->isPlaying("Loda1Close"));
    // The sprung trap is given one more step to leave the world.
    fw.step();
    EXPECT_EQ(fw.find("SprungTrap"), nullptr);
    EXPECT_NE(fw.find("ArmedTrap"), nullptr);

    // The next morning hands the player back and re-arms Hexla.
    EXPECT_EQ(days->daysCounter, 2);
    // Now about 23 s after the end of day began, enough for the morning and for Hexla to be armed
    // again.
    fw.stepSeconds(16);
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FALSE(active("BedView"));
    EXPECT_TRUE(hexla->enabled());
    EXPECT_FLOAT_EQ(fw.get<game::EnemyEye>("HexlaParent/HexlaEyes")->seeRange, 200);
    EXPECT_FLOAT_EQ(testing_support::field<float>(*hexla, "bastuTimer"), 15);
    EXPECT_FLOAT_EQ(testing_support::field<float>(*hexla, "bastuDoorTimer"), 20);
    EXPECT_TRUE(active("HUD/CrouchButton"));
    EXPECT_TRUE(active("HUD/AllBedButtons"));
    EXPECT_TRUE(active("HUD/HaveToLeave"));
    EXPECT_TRUE(controller->day2);
}

TEST_F(EndOfDay, ASecondEndOfDayWhileOneRunsDoesNothing) {
    start(true);
    end->startRoutine(end->EndDay());
    fw.stepSeconds(1);
    // The first routine is still waiting here. A second one taking effect would show as another
    // interstitial or as a counter above 2.
    end->startRoutine(end->EndDay());
    fw.stepSeconds(7);
    EXPECT_EQ(days->daysCounter, 2);
    EXPECT_EQ(fw.hubCalls["ShowInterstitial"], 1);
}

TEST_F(EndOfDay, NoInterstitialOnTheSixthDayButUnderTheBedOnAnyDay) {
    start(true);
    // A day this late gets no interstitial from the ordinary end of day; the first check comes
    // just after the freeze.
    days->daysCounter = 6;
    end->startRoutine(end->EndDay());
    fw.stepSeconds(2.2f);
    EXPECT_EQ(fw.hubCalls["ShowInterstitial"], 0);
    // Lets the first routine finish before the one under the bed is started.
    fw.stepSeconds(5);

    auto* bed = fw.get<game::UnderBedEndOfDay>("GameController");
    ASSERT_NE(bed, nullptr);
    // Builds the state of a player caught under the bed: bed camera and buttons on, the player
    // hiding and Hexla looking underneath.
    fw.path("BedCam1")->setActive(true);
    fw.path("HUD/AllBedButtons")->setActive(true);
    fw.path("HUD/AllBedButtons/Bed1")->setActive(true);
    fw.get<game::HideButton>("HUD/AllBedButtons/Bed1")->PlayerHiding = true;
    testing_support::setField(*hexla, "hexlaLookUnderBed", true);
    // Set back to 3 so that this end of day leads to day 4.
    days->daysCounter = 3;
    bed->startRoutine(bed->EndDayUnderBed());
    // The interstitial is due between 3.6 and 3.8 s, so the count is read on both sides of it.
    fw.stepSeconds(3.6f);
    EXPECT_EQ(fw.hubCalls["ShowInterstitial"], 0);
    fw.stepSeconds(0.2f);
    EXPECT_EQ(fw.hubCalls["ShowInterstitial"], 1);
    // That makes 7 s in all, when the bed view is put away and the player is back at the bed.
    fw.stepSeconds(3.2f);
    EXPECT_FALSE(active("BedCam1"));
    EXPECT_NEAR(fw.path("BedCam1/Cam")->transform().localEulerAngles().y, 270, 0.01f);
    EXPECT_FALSE(active("HUD/AllBedButtons/Bed1"));
    EXPECT_FALSE(fw.get<game::HideButton>("HUD/AllBedButtons/Bed1")->PlayerHiding);
    EXPECT_FALSE(testing_support::field<bool>(*hexla, "hexlaLookUnderBed"));
    EXPECT_FALSE(active("Player"));
    EXPECT_EQ(fw.path("Player")->transform().position(), (engine::Vec3{1, 0, 2}));
    EXPECT_EQ(days->daysCounter, 4);
}

TEST_F(EndOfDay, TheHintZoneShowsItsTextOnceAndGoes) {
    // The scene names components by their registered types: TextInactivate is the class
    // SlidingHint, and NeedToGetOuttrigger is GetOutHintZone.
    ASSERT_TRUE(fw.load(R"({"objects": [
      {"name": "Hint", "active": false, "components": [{"type": "TextInactivate"}]},
      {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true},
                                      {"type": "NeedToGetOuttrigger", "needToGetOutText": "Hint"}]},
      {"name": "Body", "tag": "Player", "components": [{"type": "BoxCollider"}]},
      {"name": "Box", "components": [{"type": "BoxCollider"}]}]})")
                    .empty());
    fw.step();
    auto* zone = fw.get<game::GetOutHintZone>("Zone");
    // The box has no Player tag, so the zone ignores it.
    zone->onTriggerEnter(*fw.get<engine::Collider>("Box"));
    EXPECT_FALSE(fw.path("Hint")->activeSelf());
    zone->onTriggerEnter(*fw.get<engine::Collider>("Body"));
    EXPECT_TRUE(fw.path("Hint")->activeSelf());
    EXPECT_TRUE(fw.get<game::SlidingHint>("Hint")->travelDown);
    // Hidden by hand so that a second entry in the same frame, while the zone still exists, would
    // be seen if it showed the text again.
    fw.path("Hint")->setActive(false);
    zone->onTriggerEnter(*fw.get<engine::Collider>("Body"));
    EXPECT_FALSE(fw.path("Hint")->activeSelf());
    // The zone is gone after the next step.
    fw.step();
    EXPECT_EQ(fw.find("Zone"), nullptr);
}

}  // namespace
