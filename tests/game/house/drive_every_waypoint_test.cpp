// The driver walks the player from PlayerSpawn, in the first bedroom, to every one of Hexla's
// waypoints, as `fivedays sim --awake --drive-to NavN --drive-opens-doors` does: up and down
// every stair of the house, through the shut doors on the way, into the garage and out into the
// yard, without getting stuck.

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "app/driver.h"
#include "app/runtime.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "support/house_start.h"

namespace {

struct DriveToWaypoint : ::testing::TestWithParam<int> {};

TEST_P(DriveToWaypoint, ArrivesFromPlayerSpawn) {
    app::Runtime rt;
    std::string error;
    ASSERT_TRUE(rt.init(FIVEDAYS_ASSETS_DIR, 1,
                        ::testing::TempDir() + std::to_string(::getpid()) + "-drive-nav-settings.json", error))
        << error;
    engine::World& w = *rt.world;
    ASSERT_TRUE(w.loadSceneNow("Scene"));
    testing_support::getUpAtOnce(w);
    w.step(1.0f / 60.0f);
    const std::string target = "Nav" + std::to_string(GetParam());
    app::Driver d(w);
    // Some waypoints lie behind shut doors (the garage's, the third bedroom's, the sauna's): the
    // player opens them with the door button.
    auto o = d.options();
    o.doorButton = app::Driver::kDoorButton;
    d.setOptions(o);
    ASSERT_TRUE(d.start(target)) << d.reason();
    const float dt = 1.0f / 60.0f;
    while (d.state() == app::Driver::State::Driving) {
        w.step(dt);
        d.frame(dt);
    }
    engine::Vec3 p = w.find("Player")->transform().position();
    EXPECT_EQ(d.state(), app::Driver::State::Arrived) << target << ": gave up (" << d.reason() << ") at " << p.x << ", "
                                                      << p.y << ", " << p.z << " after " << d.elapsed() << " s";
}

INSTANTIATE_TEST_SUITE_P(House, DriveToWaypoint, ::testing::Range(1, 17),
                         [](const auto& info) { return "Nav" + std::to_string(info.param); });

}  // namespace
