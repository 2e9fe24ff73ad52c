// The driver walks the player through the house: from PlayerSpawn in the first bedroom down the
// stairs to the front door, down to the cellar and up three flights to the attic, each within a
// bounded time, through the movement axes and the look, and the trace shows each walk.

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "app/runtime.h"
#include "support/house_start.h"

using namespace engine;

namespace {

// Each walk is made with the player's own controller as the scene sets it up, turning it once by
// its yaw and once through the HUD's look pad (the controller's rotate pad), as a player's thumb
// would.
struct HouseWalk : ::testing::TestWithParam<const char*> {
    bool pad() const { return std::string(GetParam()) == "pad"; }
    app::Runtime rt;
    std::vector<nlohmann::json> trace;
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(rt.init(FIVEDAYS_ASSETS_DIR, 1,
                            ::testing::TempDir() + std::to_string(::getpid()) + "-walk-settings.json", error))
            << error;
        rt.world->trace().setSink([this](const nlohmann::json& e) { trace.push_back(e); });
        ASSERT_TRUE(rt.world->loadSceneNow("Scene"));
        // The walks are made from the bed before the first morning: the player is got up at once
        // and Hexla stays switched off.
        testing_support::getUpAtOnce(w());
        ASSERT_NE(player()->getComponent("FPSControllerNEW"), nullptr);
        w().step(1.0f / 60.0f);  // the controller starts
    }
    std::string lastReason;
    std::vector<Vec3> lastCorners;
    World& w() { return *rt.world; }
    GameObject* player() { return w().find("Player"); }
    // Drives to `target`; the seconds it took, or -1 when it did not arrive within `limit`.
    double walk(const std::string& target, double limit) {
        app::Driver d(w());
        auto o = d.options();
        o.timeout = static_cast<float>(limit);
        o.doorButton = app::Driver::kDoorButton;  // the sauna's door is shut
        d.setOptions(o);
        // The look pad's touch zone is 240 px square with its centre at (1080, 200); a drag of
        // half the zone is full deflection.
        if (pad()) d.setLook(app::Driver::padLook({1080, 200}, 120));
        if (!d.start(target)) return -1;
        const float dt = 1.0f / 60.0f;
        while (d.state() == app::Driver::State::Driving) {
            w().step(dt);
            d.frame(dt);
        }
        lastReason = d.reason();
        lastCorners = d.corners();
        return d.state() == app::Driver::State::Arrived ? d.elapsed() : -1;
    }
};

}  // namespace

TEST_P(HouseWalk, FromTheBedroomToTheFrontDoorTheCellarAndTheAttic) {
    // Bounds: the path length at walking speed, with room for the turns and the stairs.
    struct Leg {
        const char* target;
        double limit;
        float floorY;
    };
    const Leg legs[] = {{"FrontDoor", 25, 0.0f}, {"Nav12", 20, -3.5f}, {"Nav15", 30, 7.0f}};
    for (auto& leg : legs) {
        SCOPED_TRACE(leg.target);
        double s = walk(leg.target, leg.limit);
        std::string corners;
        for (auto c : lastCorners)
            corners += " (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " + std::to_string(c.z) + ")";
        ASSERT_GE(s, 0) << "gave up (" << lastReason << ") on the path" << corners << "; the player stands at "
                        << player()->transform().position().x << ", " << player()->transform().position().y << ", "
                        << player()->transform().position().z;
        EXPECT_NEAR(player()->transform().position().y, leg.floorY, 0.3f);
        if (std::string(leg.target) == "FrontDoor") {  // it came south through the hall: it faces the door
            EXPECT_NEAR(player()->transform().eulerAngles().y, 180.0f, 50.0f);
        }
    }
    // The trace shows each walk start and arrive, in order.
    std::vector<std::pair<std::string, std::string>> drives;
    for (auto& e : trace)
        if (e["kind"] == "drive") drives.push_back({e["target"], e["state"]});
    const std::vector<std::pair<std::string, std::string>> expected = {{"FrontDoor", "start"}, {"FrontDoor", "arrived"},
                                                                       {"Nav12", "start"},     {"Nav12", "arrived"},
                                                                       {"Nav15", "start"},     {"Nav15", "arrived"}};
    EXPECT_EQ(drives, expected);
}

INSTANTIATE_TEST_SUITE_P(Looks, HouseWalk, ::testing::Values("yaw", "pad"),
                         [](const auto& info) { return std::string(info.param); });
