// The test driver on a small world: it steers through the movement axes and the look, follows
// the path's corners, arrives, and gives up (with the reason in the trace) when it cannot.

#include "app/driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/input/input.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Stands in for the player's controller: walks along its own axes from "Horizontal" and
// "Vertical" at `speed`, the way the controller moves its character.
class AxisWalker : public Component {
public:
    float speed = 4;
    void fixedUpdate(float dt) override {
        const Input& in = world().input();
        Vec3 d = transform().transformDirection({in.axis("Horizontal"), 0, in.axis("Vertical")});
        d.y = 0;
        transform().translate(normalizeSafe(d) * speed * dt, Space::World);
    }
};

// A look pad that turns its object by how far the held finger is dragged from where it landed.
class DragPad : public Component {
public:
    float degPerPixelSecond = 2;
    Vec2 landed{0};
    bool held = false;
    void update(float dt) override {
        for (auto& t : world().input().touches()) {
            if (t.phase == TouchPhase::Began) landed = t.position, held = true;
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) held = false;
            if (held && (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary))
                transform().rotate(kUp, (t.position.x - landed.x) * degPerPixelSecond * dt, Space::World);
        }
    }
};

struct DriverFixture : ::testing::Test {
    TestWorld t{false};
    std::vector<nlohmann::json> trace;
    GameObject* player = nullptr;
    AxisWalker* walker = nullptr;

    DriverFixture() {
        t.world->trace().setSink([this](const nlohmann::json& e) { trace.push_back(e); });
        player = t.world->createObject("Player");
        walker = player->addComponent<AxisWalker>();
        t.world->createObject("Target")->transform().setPosition({6, 0, 8});
    }
    // Runs frames with the driver until it ends or `seconds` pass.
    void drive(app::Driver& d, float seconds) {
        const float dt = 1.0f / 60.0f;
        for (int i = 0; i < seconds / dt && d.state() == app::Driver::State::Driving; ++i) {
            t.world->step(dt);
            d.frame(dt);
        }
    }
    std::vector<nlohmann::json> driveEvents() const {
        std::vector<nlohmann::json> out;
        for (auto& e : trace)
            if (e["kind"] == "drive") out.push_back(e);
        return out;
    }
};

}  // namespace

TEST_F(DriverFixture, FollowsTheCornersAndArrivesAtAnObject) {
    app::Driver d(*t.world);
    // A path with a dog-leg round a corner at (6, 0, 0): the driver must pass it before it
    // turns north. Planned again from where the player stands, as a navigation path would be.
    d.setPath([&](World&, Vec3 from, Vec3 to, std::vector<Vec3>& c) {
        if (from.x < 5.7f)
            c = {from, {6, 0, 0}, to};
        else
            c = {from, to};
        return true;
    });
    ASSERT_TRUE(d.start("Target"));
    const float dt = 1.0f / 60.0f;
    float maxZBeforeCorner = 0;
    for (int i = 0; i < 600 && d.state() == app::Driver::State::Driving; ++i) {
        t.world->step(dt);
        d.frame(dt);
        Vec3 p = player->transform().position();
        if (p.x < 5.5f) maxZBeforeCorner = std::max(maxZBeforeCorner, p.z);
    }
    ASSERT_EQ(d.state(), app::Driver::State::Arrived);
    EXPECT_LT(maxZBeforeCorner, 0.5f);
    EXPECT_LT(distance(player->transform().position(), Vec3(6, 0, 8)), d.options().arriveRadius + 0.1f);
    // 14 m at 4 m/s, with the turns: well under 5 s.
    EXPECT_LT(d.elapsed(), 5.0);
    // It faces where it walked last (north), through the look.
    EXPECT_NEAR(player->transform().eulerAngles().y, 0.0f, 15.0f);
    // The axes are let go once it is there.
    t.world->step(1.0f / 60.0f);
    EXPECT_EQ(t.world->input().axis("Vertical"), 0.0f);
    EXPECT_EQ(t.world->input().axis("Horizontal"), 0.0f);

    auto ev = driveEvents();
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0]["state"], "start");
    EXPECT_EQ(ev[0]["target"], "Target");
    EXPECT_EQ(ev[1]["state"], "arrived");
    EXPECT_EQ(ev[1]["position"].size(), 3u);
}

TEST_F(DriverFixture, FollowsAMovingTargetAndAPointTarget) {
    app::Driver d(*t.world);
    GameObject* target = t.world->find("Target");
    ASSERT_TRUE(d.start("Target"));
    drive(d, 1.0f);
    target->transform().setPosition({-6, 0, 4});  // it moves away while the player walks
    drive(d, 10);
    EXPECT_EQ(d.state(), app::Driver::State::Arrived);
    EXPECT_LT(distance(player->transform().position(), Vec3(-6, 0, 4)), 0.8f);

    ASSERT_TRUE(d.start("3,0,-5"));
    drive(d, 10);
    EXPECT_EQ(d.state(), app::Driver::State::Arrived);
    EXPECT_EQ(d.target(), "3,0,-5");
    EXPECT_LT(distance(player->transform().position(), Vec3(3, 0, -5)), 0.8f);
}

TEST_F(DriverFixture, TurnsThroughALookPadWhenThePlayerUsesOne) {
    auto* pad = player->addComponent<DragPad>();
    app::Driver d(*t.world);
    d.setLook(app::Driver::padLook({1000, 300}, 80));
    ASSERT_TRUE(d.start("Target"));
    drive(d, 10);
    ASSERT_EQ(d.state(), app::Driver::State::Arrived);
    // Facing roughly towards (6, 8) from the origin: a yaw of about 37 degrees.
    EXPECT_NEAR(player->transform().eulerAngles().y, 37.0f, 12.0f);
    t.world->step(1.0f / 60.0f);  // the finger is lifted with the end of the drive
    EXPECT_FALSE(pad->held);
}

TEST_F(DriverFixture, GivesUpWithAReason) {
    struct Case {
        const char* what;
        std::function<void(app::Driver&)> setup;
        const char* target;
        const char* reason;
    };
    const Case cases[] = {
        {"no such target", [](app::Driver&) {}, "Nowhere", "no target"},
        {"no path", [](app::Driver& d) { d.setPath([](World&, Vec3, Vec3, std::vector<Vec3>&) { return false; }); },
         "Target", "no path"},
        {"a player that cannot move", [this](app::Driver&) { walker->speed = 0; }, "Target", "stuck"},
        {"too slow",
         [this](app::Driver& d) {
             walker->speed = 0.5f;
             auto o = d.options();
             o.timeout = 2;
             d.setOptions(o);
         },
         "Target", "timeout"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        player->transform().setPosition({0, 0, 0});
        walker->speed = 4;
        trace.clear();
        app::Driver d(*t.world);
        c.setup(d);
        d.start(c.target);
        drive(d, 60);
        EXPECT_EQ(d.state(), app::Driver::State::GaveUp);
        EXPECT_EQ(d.reason(), c.reason);
        auto ev = driveEvents();
        ASSERT_FALSE(ev.empty());
        EXPECT_EQ(ev.back()["state"], "gave up");
        EXPECT_EQ(ev.back()["reason"], c.reason);
    }
}

TEST_F(DriverFixture, WithoutAPlayerItGivesUpAtOnce) {
    t.world->destroy(player);
    t.world->step(1.0f / 60.0f);
    app::Driver d(*t.world);
    EXPECT_FALSE(d.start("Target"));
    EXPECT_EQ(d.reason(), "no player");
}

namespace {
int runSim(const std::string& args, std::string& output) {
    std::string cmd = std::string(FIVEDAYS_BIN) + " sim " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) output.append(buf, n);
    int st = pclose(p);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}
}  // namespace

// `fivedays sim --drive-to`: the drive is in the trace, from its start to its end (arrived, or
// on its timeout); a target that is not there and bad values are refused. The house's player
// lies in bed until the first get-up, about 20 s in: the drive starts then.
TEST(DriveToOption, TracesTheDriveAndRefusesBadTargets) {
    std::string trace = ::testing::TempDir() + std::to_string(::getpid()) + "-drive-trace.jsonl";
    std::string settings = " --settings " + ::testing::TempDir() + std::to_string(::getpid()) + "-drive-settings.json";
    std::string out;
    auto drives = [&](const std::string& args, int code) {
        EXPECT_EQ(runSim("--scene Scene " + args + " --trace " + trace + settings, out), code) << out;
        std::vector<nlohmann::json> d;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);)
            if (auto j = nlohmann::json::parse(line); j["kind"] == "drive") d.push_back(j);
        return d;
    };
    // Hexla is left out: her rounds follow the world's chance, which the house's set-up draws
    // from too, and the walk is not about meeting her.
    auto walked = drives("--seconds 32 --drive-to FrontDoor --disable HexlaParent", 0);
    ASSERT_EQ(walked.size(), 2u);
    EXPECT_EQ(walked[0]["state"], "start");
    EXPECT_EQ(walked[0]["target"], "FrontDoor");
    EXPECT_GT(walked[0]["time"].get<double>(), 19.0);  // from the get-up, not from the start
    EXPECT_EQ(walked[1]["state"], "arrived");
    EXPECT_NEAR(walked[1]["position"][1].get<float>(), 0.0f, 0.3f);  // down on the ground floor
    EXPECT_NE(out.find("outcome:\n  last scene Scene; 0 captures, day 1 reached\n  drive to FrontDoor: arrived at"),
              std::string::npos)
        << out;
    // A drive that gives up is a run that did not do what was asked: it exits with 1, and says so.
    auto late = drives("--seconds 24 --drive-to FrontDoor --drive-timeout 2", 1);
    ASSERT_EQ(late.size(), 2u);
    EXPECT_EQ(late[1]["state"], "gave up");
    EXPECT_EQ(late[1]["reason"], "timeout");
    EXPECT_NE(out.find("fivedays sim: the drive to FrontDoor gave up (timeout)"), std::string::npos) << out;
    EXPECT_NE(out.find("  drive to FrontDoor: gave up (timeout) at "), std::string::npos) << out;

    struct Case {
        std::string args, message;
    };
    const Case cases[] = {
        {"--drive-to Nowhere", "--drive-to Nowhere: no active object of that name"},
        {"--drive-to", "bad value for --drive-to"},
        {"--drive-to FrontDoor --drive-timeout soon", "bad value for --drive-timeout"},
        {"--drive-to FrontDoor --drive-timeout -1", "bad value for --drive-timeout"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.args);
        std::string o;
        EXPECT_EQ(runSim("--scene Scene --frames 1 " + c.args + settings, o), 2);
        EXPECT_NE(o.find(c.message), std::string::npos) << o;
    }
}
