// The car in the garage of the house as shipped: the start button against the readiness of its
// parts, the engine's start that Hexla hears, the refusal texts, and the fuel poured from the can.

#include "engine/input/input.h"
#include "engine/ui/elements.h"
#include "game/escape/CarState.h"
#include "game/escape/FuelFilling.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/items/PepperSprayButton.h"
#include "tests/game/items/house_items.h"
#include "tests/support/fields.h"

using namespace items_test;

namespace {

constexpr const char* kStart = "HUD/StartCarButton";

// The House base is complete before this constructor's body runs, so the world can be searched
// there. The unnamed namespace keeps this type apart from the Garage in car_escape_test.cpp.
struct Garage : House {
    game::CarState* car = nullptr;
    Garage() : House(1, {"HUD/CanNotStartCarText", "HUD/NeedCarKeyText", "Garage/EngineOnSound"}) {
        car = w().find("GameController")->getComponent<game::CarState>();
    }
    // Sets the parts and the key that the start button asks for, so a test can spoil one thing at
    // a time. The part flags are overwritten, so a test that wants one of them false must clear it
    // after this call.
    void ready(float screws = 6, bool key = true) {
        car->batteryOK = car->topplockOK = car->sparkplugOK = car->fuelOK = true;
        car->topplocksskruvar = screws;
        car->playerHaveCarKey = key;
    }
    // The start button as the player sees it in the car.
    void pressStart() {
        // The tests that use this do not go through getting into the car, so the button is made
        // active by hand before the click.
        w().findPath(kStart)->setActive(true);
        click(kStart);
    }
};

// Six screws is an exact count: five and seven are both refused. Parts come before the key: with
// the key and the fuel missing the general refusal shows, and the key has its own text when
// nothing else is missing.
TEST(CarStart, TheEngineStartsOnlyWithEveryPartAndTheKeyAndOtherwiseSaysWhy) {
    struct Row {
        const char* name;
        float screws;
        bool key, fuel;
        const char* text;  // nullptr: the engine starts
    } rows[] = {
        {"all ready", 6, true, true, nullptr},
        {"five screws", 5, true, true, "HUD/CanNotStartCarText"},
        {"seven screws", 7, true, true, "HUD/CanNotStartCarText"},
        {"only the key missing", 6, false, true, "HUD/NeedCarKeyText"},
        {"the key and the fuel missing", 6, false, false, "HUD/CanNotStartCarText"},
        {"no fuel", 6, true, false, "HUD/CanNotStartCarText"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Garage g;
        g.ready(r.screws, r.key);
        g.car->fuelOK = r.fuel;
        auto* hexla = g.w().find("HexlaParent")->getComponent<game::EnemyAIHexla>();
        g.pressStart();
        EXPECT_EQ(g.car->engineOn, r.text == nullptr);
        EXPECT_EQ(testing_support::field<bool>(*hexla, "playerStartCar"), r.text == nullptr) << "she hears the engine";
        // Goes through both texts, so the wrong one showing fails as well. The null test comes
        // first because a std::string must not be compared with a null pointer.
        for (const char* t : {"HUD/CanNotStartCarText", "HUD/NeedCarKeyText"})
            EXPECT_EQ(g.shown(t), r.text && std::string(t) == r.text) << t;
        if (r.text) {
            EXPECT_TRUE(g.shown(kStart)) << "the button stays for another try";
            continue;
        }
        EXPECT_FALSE(g.shown(kStart));
        EXPECT_TRUE(g.shown("Garage/EngineStartSound"));
        EXPECT_FALSE(g.shown("Garage/EngineOnSound"));
        EXPECT_TRUE(g.shown("HUD/ReverseCarButton")) << "the first start offers reverse";
        EXPECT_FALSE(g.shown("HUD/ForwardCarButton"));
        // 30 frames are 0.5 s and 8 more make 0.63 s, on either side of the 0.6 s after which the
        // running sound follows the start sound.
        g.step(30);
        EXPECT_FALSE(g.shown("Garage/EngineOnSound")) << "not before 0.6 s";
        g.step(8);
        EXPECT_TRUE(g.shown("Garage/EngineOnSound"));
    }
    // After a drive back, the next start offers forward.
    Garage g;
    g.ready();
    // forwardOK decides which way is offered: the starts above left it alone and got reverse.
    g.car->forwardOK = true;
    g.pressStart();
    EXPECT_TRUE(g.shown("HUD/ForwardCarButton"));
    EXPECT_FALSE(g.shown("HUD/ReverseCarButton"));
}

TEST(CarStart, ARefusalShowsForThreeSecondsAndAnotherPressStartsTheThreeAgain) {
    Garage g;
    g.ready(6, false);
    g.pressStart();
    ASSERT_TRUE(g.shown("HUD/NeedCarKeyText"));
    g.step(120);  // 2 s
    g.pressStart();
    // Without the restart the text would have gone during this wait. The 32 frames that follow
    // make 182 since the second press, just over 3 s.
    g.step(150);  // 2.5 s after the second press: 4.5 s after the first
    EXPECT_TRUE(g.shown("HUD/NeedCarKeyText")) << "the second press began the 3 s again";
    g.step(32);
    EXPECT_FALSE(g.shown("HUD/NeedCarKeyText"));
    EXPECT_FALSE(g.car->textTimerOnOff);
}

TEST(CarFuel, HeldAtTheTankWithTheCanTheFuelPoursInTenSecondsAndPausesWhenLetGo) {
    Garage g;
    engine::GameObject* tank = g.w().find("FuelTank");
    ASSERT_NE(tank, nullptr);
    ASSERT_TRUE(g.walkTo(*tank)) << g.failure;
    ASSERT_TRUE(g.lookAt(*tank)) << g.failure;
    g.step();
    EXPECT_FALSE(g.shown("HUD/FillFuelButton")) << "no can, no filling";
    EXPECT_TRUE(g.shown("HUD/PickUpButton"));

    testing_support::setField(*g.inventory(), "havegascan", true);
    g.step();
    ASSERT_TRUE(g.shown("HUD/FillFuelButton"));
    EXPECT_TRUE(g.shown("HUD/FillFuelMeter"));
    auto* bar = g.w().findPath("HUD/FillFuelMeter/Bar")->getComponent<engine::Image>();
    g.w().input().pressObject(4, "HUD/FillFuelButton");
    // Ten seconds fill the bar from 0 to 1, so five make 0.5. The tolerance of 0.01 is 0.1 s, or
    // six frames of pouring.
    g.step(301);  // 5 s of pouring
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.01f);
    EXPECT_TRUE(g.shown("Garage/FillingGasSound"));
    g.w().input().releaseObject(4);
    // If the level went on rising, this second would add 0.1, ten times the tolerance.
    g.step(60);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.01f) << "let go, the level stays";
    EXPECT_FALSE(g.shown("Garage/FillingGasSound"));
    EXPECT_FALSE(g.car->fuelOK);

    g.w().input().pressObject(4, "HUD/FillFuelButton");
    // With the first 301 frames this makes just over 10 s. A level that had started again from 0
    // would be only about half full here.
    g.step(305);
    EXPECT_TRUE(g.car->fuelOK);
    // Looked up afresh, since the tank pointer no longer leads to a living object once the tank
    // has gone.
    EXPECT_EQ(g.w().find("FuelTank"), nullptr) << "the tank place goes with a full tank";
    EXPECT_FALSE(g.shown("HUD/FillFuelButton"));
    EXPECT_FALSE(g.shown("Garage/FillingGasSound"));
    g.w().input().releaseObject(4);
}

TEST(CarFuel, LookingAtTheFloorWhileFillingStopsThePouringAndForgetsTheHold) {
    Garage g;
    engine::GameObject* tank = g.w().find("FuelTank");
    ASSERT_TRUE(g.walkTo(*tank)) << g.failure;
    ASSERT_TRUE(g.lookAt(*tank)) << g.failure;
    testing_support::setField(*g.inventory(), "havegascan", true);
    g.step();
    g.w().input().pressObject(4, "HUD/FillFuelButton");
    g.step(30);
    auto* fill = g.w().findPath("Garage/FuelFilling")->getComponent<game::FuelFilling>();
    ASSERT_TRUE(fill->playerHoldButton);
    // Down at the garage floor beside the car, a metre towards the port.
    engine::Vec3 feet = g.player()->transform().position();
    ASSERT_TRUE(g.lookAtPoint({feet.x, 0.0f, feet.z - 1.0f})) << g.failure;
    game::Hit seen;
    engine::Transform& eye = g.w().findPath("Player/Body/CameraShakeAnim/Main Camera/DoorRay")->transform();
    // Makes sure that the ray from the player's eye really meets the floor, so that the checks
    // below are about the floor and not about something in between. The mask has every bit set but
    // bit 8.
    ASSERT_TRUE(game::raycast(g.w(), eye.position(), eye.forward(), 4, seen, ~(1u << 8)));
    ASSERT_EQ(seen.object->tag(), "golv") << seen.object->path();
    // The turn passed over other things on its way: hold it again here, at the floor.
    fill->playerHoldButton = true;
    g.w().findPath("Garage/FillingGasSound")->setActive(true);
    g.step();
    // Press number 4 is still down here, so the hold was dropped because of where the player
    // looks, not because the button was let go.
    EXPECT_FALSE(fill->playerHoldButton);
    EXPECT_FALSE(g.shown("Garage/FillingGasSound"));
    EXPECT_FALSE(g.shown("HUD/FillFuelButton"));
    g.w().input().releaseObject(4);
}

}  // namespace

namespace {

TEST(CarSeat, GettingInHidesThePlayerAndOffersTheStartAndGettingOutStopsTheEngine) {
    Garage g;
    g.ready();
    auto* hexla = g.w().find("HexlaParent")->getComponent<game::EnemyAIHexla>();
    // Set by hand so that getting in has something to clear.
    testing_support::setField(*hexla, "playerNearHexla", true);
    g.w().findPath("HUD/CarButton")->setActive(true);
    g.click("HUD/CarButton");
    // player() is null while the player sits in the car, so it has to be fetched again, and
    // checked, after getting out.
    EXPECT_EQ(g.player(), nullptr) << "the player is taken out of the world";
    EXPECT_TRUE(g.shown("Garage/Car/InCarView"));
    EXPECT_TRUE(testing_support::field<bool>(*hexla, "playerHidingInCar"));
    EXPECT_TRUE(testing_support::field<bool>(*hexla, "hidingInCar"));
    EXPECT_FALSE(testing_support::field<bool>(*hexla, "playerNearHexla"));
    EXPECT_TRUE(g.shown(kStart));
    for (const char* control : {"HUD/moveJoystick", "HUD/CrouchButtonParent", "HUD/PickUpButton", "HUD/OpenDoorButton"})
        EXPECT_FALSE(g.shown(control)) << control;

    // Getting in has already shown the button, so pressStart() is not needed. The 40 frames after
    // it pass the 0.6 s until the running sound.
    g.click(kStart);
    g.step(40);
    ASSERT_TRUE(g.car->engineOn);
    EXPECT_TRUE(g.shown("Garage/EngineOnSound"));
    auto* spray = g.w().findPath("HUD/RemoteAndSpray/SprayButton")->getComponent<game::PepperSprayButton>();
    spray->sprayTime = true;  // a spray under way

    g.click("HUD/CarButton");
    ASSERT_NE(g.player(), nullptr);
    engine::Vec3 at = g.w().find("OutOfCarPoint")->transform().position();
    EXPECT_LT(glm::distance(g.player()->transform().position(), at), 0.1f);
    EXPECT_FALSE(g.shown("Garage/Car/InCarView"));
    EXPECT_FALSE(testing_support::field<bool>(*hexla, "playerHidingInCar"));
    EXPECT_FALSE(testing_support::field<bool>(*hexla, "hidingInCar"));
    EXPECT_FALSE(testing_support::field<bool>(*hexla, "playerStartCar"));
    EXPECT_FALSE(g.car->engineOn) << "getting out stops the engine";
    EXPECT_FALSE(spray->sprayTime) << "and a spray under way";
    EXPECT_TRUE(g.shown("Garage/EngineOffSound"));
    EXPECT_FALSE(g.shown("Garage/EngineOnSound"));
    EXPECT_FALSE(g.shown(kStart));
    EXPECT_FALSE(g.shown("HUD/ReverseCarButton"));
    EXPECT_TRUE(g.shown("HUD/moveJoystick"));
}

}  // namespace
