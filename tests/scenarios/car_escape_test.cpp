// The car escape in the house as shipped, headless, from a repaired car: the port opened through
// the use ray, the player in the car, the engine started, then the drives back and forth with the
// HUD's buttons until the third crash breaks the wall behind the port. The escape view's ending
// runs and the game is back at "Menu"; the trace shows each drive, each crack and the way out.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/render_system.h"
#include "engine/services/settings.h"
#include "game/escape/CarState.h"
#include "game/escape/GarageFrontSensor.h"
#include "game/house/UseRay.h"
#include "tests/game/items/house_items.h"

using namespace items_test;

namespace {

constexpr const char* kCounter = "Garage/CarSensorFront.carFrontSensor.hitGaragedoorCounter";
constexpr const char* kMoving = "GameController.checkTheCar.carMoving";

// The car and its front sensor are held by handles: once the house is left for the menu they read
// as gone, and a check that fails on the way stops the test rather than reading freed objects.
struct Garage : House {
    engine::Ref<game::CarState> carRef;
    engine::Ref<game::GarageFrontSensor> frontRef;
    explicit Garage(int difficulty) : House(1, {kCounter, kMoving, "world.scene"}) {
        carRef = w().find("GameController")->getComponent<game::CarState>();
        frontRef = w().findPath("Garage/CarSensorFront")->getComponent<game::GarageFrontSensor>();
        w().settings().setInt("DiffData", difficulty);
    }
    game::CarState* car() { return carRef.get(); }
    game::GarageFrontSensor* front() { return frontRef.get(); }
    // How far along the garage an object stands; NaN once it is gone (the house left).
    float z(const char* path) {
        engine::GameObject* o = w().findPath(path);
        return o ? o->transform().position().z : std::nanf("");
    }
    // Steps until `done` holds, at most `seconds`; false when it never did.
    template <class F>
    bool stepUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt) && !done(); ++i) step();
        return done();
    }
    // One drive with the button; true once the car has come to rest at the other end.
    bool drive(const char* button) {
        if (!car()) return fail("the house is gone");
        if (!shown(button)) return fail(std::string(button) + " is not shown");
        click(button);
        if (!car() || !car()->carMoving) return fail(std::string(button) + " did not start a drive");
        if (!stepUntil([&] { return !car() || !car()->carMoving; }, 6) || !car())
            return fail(std::string(button) + ": the car never arrived");
        return true;
    }
    std::vector<std::string> clipsPlayed(const std::string& object) const {
        std::vector<std::string> out;
        for (auto& e : trace)
            if (e["kind"] == "clip" && e["object"] == object) out.push_back(e["clip"]);
        return out;
    }
};

TEST(CarEscapeInTheHouse, ThreeCrashesWithThePortOpenBreakTheWallAndTheEndingGoesBackToTheMenu) {
    Garage g(1);
    game::CarState* car = g.car();
    ASSERT_TRUE(car && g.front());
    car->batteryOK = car->topplockOK = car->sparkplugOK = car->fuelOK = car->playerHaveCarKey = true;
    car->topplocksskruvar = 6;

    // The port's padlock is off: opened by the use ray, as a player opens it.
    // Held by a handle: a press on the way there that takes the padlock off fails the test.
    engine::Ref<engine::GameObject> port = g.w().find("PortLock");
    ASSERT_TRUE(port);
    g.w().findObjectOfType<game::UseRay>()->garageportLock = true;
    ASSERT_TRUE(g.walkTo(*port.get())) << g.failure;
    ASSERT_TRUE(port) << "the padlock went before the player reached it";
    ASSERT_TRUE(g.lookAt(*port.get())) << g.failure;
    g.step();
    g.click("HUD/OpenDoorButton");
    ASSERT_TRUE(g.stepUntil([&] { return g.front()->garagedoorOpen; }, 1)) << "the port tells the car it is open";

    // In, and the engine on.
    g.w().findPath("HUD/CarButton")->setActive(true);
    g.click("HUD/CarButton");
    g.click("HUD/StartCarButton");
    ASSERT_TRUE(g.car()->engineOn);
    g.step(40);

    const float wallZ = g.z("Garage/BrickWall");
    engine::GameObject* boot = g.w().findPath("Openables/Baklucka/Door");
    engine::GameObject* bonnet = g.w().findPath("Openables/Motorhuv/Door");
    ASSERT_TRUE(boot && bonnet);
    engine::Ref<engine::GameObject> bootRef = boot, bonnetRef = bonnet;
    const float bootZ = boot->transform().position().z;
    for (int crack = 1; crack <= 2; ++crack) {
        SCOPED_TRACE(crack);
        ASSERT_TRUE(g.drive("HUD/ReverseCarButton")) << g.failure;
        g.step(60);  // the sensor stops the drive as the car reaches it; the clip brings it to rest
        ASSERT_TRUE(g.shown("Garage/BrickWall")) << "the wall broke before the third crash";
        EXPECT_GT(g.z("Garage/Car"), 5.5f) << "at the back wall";
        if (crack == 1) {
            // The boot lid rode back with the car and came off at the back wall.
            ASSERT_TRUE(bootRef);
            EXPECT_EQ(bootRef.get()->transform().parent(), nullptr);
            EXPECT_EQ(bootRef.get()->tag(), "Untagged");
            EXPECT_GT(bootRef.get()->transform().position().z, bootZ + 0.5f);
        }
        ASSERT_TRUE(g.drive("HUD/ForwardCarButton")) << g.failure;
        ASSERT_EQ(g.front()->hitGaragedoorCounter, crack);
        ASSERT_TRUE(g.shown("Garage/BrickWall")) << "the wall broke before the third crash";
        if (crack == 1) {
            ASSERT_TRUE(bonnetRef);
            EXPECT_EQ(bonnetRef.get()->transform().parent(), nullptr) << "the bonnet came off on the way";
        }
        EXPECT_LT(g.z("Garage/Car") - 2.1f, 0.5f) << "its nose at the wall";
        g.step(70);  // the drive back comes a second after the crash
    }
    ASSERT_TRUE(g.drive("HUD/ReverseCarButton")) << g.failure;
    EXPECT_FALSE(bootRef) << "the boot lid is gone 8 s after it came off";
    EXPECT_FALSE(bonnetRef);
    g.click("HUD/ForwardCarButton");
    ASSERT_TRUE(g.stepUntil([&] { return !g.shown("Garage/BrickWall"); }, 3)) << "the third crash breaks the wall";
    EXPECT_TRUE(g.shown("Garage/EscapeView"));
    EXPECT_FALSE(g.shown("Garage/EscapeViewNoHexla"));
    EXPECT_FALSE(g.w().system<engine::RenderSystem>()->settings().fog);
    EXPECT_TRUE(g.shown("Garage/EscapeMusic"));
    ASSERT_TRUE(g.stepUntil([&] { return g.shown("HUD/CarEscapeEndText"); }, 5)) << "the end caption";
    // Out through the hole into the yard.
    ASSERT_TRUE(g.stepUntil([&] { return g.z("Garage/Car") < wallZ - 5; }, 3));
    ASSERT_TRUE(g.stepUntil([&] { return g.w().sceneName() == "Menu"; }, 8)) << "back at the menu";

    // The trace: the drives in order, the two cracks, the teddy forgotten, the menu.
    std::vector<std::string> drives = g.clipsPlayed("Garage/Car");
    EXPECT_EQ(drives, (std::vector<std::string>{"CarReverse", "CarForward", "CarReverse2", "CarForward", "CarReverse2",
                                                "CarEscape"}));
    std::vector<double> counts;
    for (auto& e : g.events("watch", "path", kCounter))
        if (e["value"].is_number()) counts.push_back(e["value"]);  // null once the house is gone
    EXPECT_EQ(counts, (std::vector<double>{0, 1, 2}));
    // Heard: each drive, the wall at each crash, the escape music.
    std::map<std::string, int> heard;
    for (auto& e : g.events("sound", "event", "start")) ++heard[e["clip"].get<std::string>()];
    EXPECT_EQ(heard["carReverse"], 3);
    EXPECT_EQ(heard["carForward"], 3);
    EXPECT_EQ(heard["carWallCrash"], 3);
    EXPECT_EQ(heard["carPortCrash"], 0);
    EXPECT_EQ(heard["escapeMusic"], 1);
    EXPECT_FALSE(g.events("settings", "key", "teddyInPlace").empty());
    EXPECT_FALSE(g.events("scene", "name", "Menu").empty());
}

}  // namespace
