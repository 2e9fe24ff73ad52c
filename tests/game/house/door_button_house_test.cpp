// The door button in the house, as `fivedays sim` plays it: the driven player walks to a shut
// door, a click on the button by its HUD path opens it with its sound, the door is "Untagged" while
// it swings and "innerdoorOpen" after, and the player walks through; a locked door rattles.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/run_command.h"

using nlohmann::json;

namespace {

struct SimRun {
    std::vector<json> events;
    std::string output;

    // Drives to `target` with a click on the door button at `clickAt` and watches `door`'s tag.
    SimRun(const std::string& name, const std::string& target, double clickAt, const std::string& door,
           double seconds) {
        std::string dir = ::testing::TempDir() + name + "-" + std::to_string(::getpid());
        std::string input = dir + "-input.jsonl", trace = dir + "-trace.jsonl", settings = dir + "-settings.json";
        std::ofstream(input) << json{{"time", clickAt}, {"action", "click"}, {"object", "HUD/OpenDoorButton"}}.dump()
                             << "\n";
        auto r = testing_support::runFivedays("sim --scene Scene --awake --seconds " + std::to_string(seconds) +
                                              " --drive-to " + target + " --input " + input + " --trace " + trace +
                                              " --settings " + settings + " --watch " + door +
                                              ".tag --watch HUD/OpenDoorButton");
        output = r.output;
        EXPECT_EQ(r.code, 0) << r.output;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);) events.push_back(json::parse(line));
        std::remove(input.c_str());
        std::remove(trace.c_str());
        std::remove(settings.c_str());
    }
    // The first event of `kind` that `match` accepts, at or after `from`; null when none.
    template <class F>
    json first(const std::string& kind, F match, double from = 0) const {
        for (auto& e : events)
            if (e["kind"] == kind && e["time"].get<double>() >= from && match(e)) return e;
        return nullptr;
    }
    std::vector<std::string> tags(const std::string& door) const {
        std::vector<std::string> out;
        for (auto& e : events)
            if (e["kind"] == "watch" && e["path"] == door + ".tag") out.push_back(e["value"]);
        return out;
    }
    size_t count(const std::string& kind, const std::string& key, const std::string& value) const {
        size_t n = 0;
        for (auto& e : events) n += e["kind"] == kind && e.value(key, "") == value;
        return n;
    }
};

const std::string kBedroom2 = "House/UpperFloor/DoorBedroom2/Door";
const std::string kAttic = "House/Attic/DoorSpiderRoom/Door";

}  // namespace

TEST(DoorButtonInTheHouse, ThePlayerOpensTheShutBedroomDoorWithTheButtonAndWalksThrough) {
    SimRun r("door-button", "8.5,3.5,4", 7.0, kBedroom2, 12);  // into bedroom 2
    // The player reaches the shut door (upstairs, from the first bedroom) and the ray shows the
    // button before the click.
    json shown = r.first("active", [](const json& e) { return e["object"] == "HUD/OpenDoorButton" && e["active"]; });
    ASSERT_FALSE(shown.is_null()) << r.output;
    EXPECT_LT(shown["time"].get<double>(), 7.0);
    json click = r.first("ui", [](const json& e) { return e["event"] == "click"; });
    ASSERT_FALSE(click.is_null());
    EXPECT_EQ(click["object"], "HUD/OpenDoorButton");
    double t = click["time"];
    json clip = r.first(
        "clip", [](const json& e) { return e["object"] == kBedroom2; }, t);
    ASSERT_FALSE(clip.is_null());
    EXPECT_EQ(clip["clip"], "InnerdoorOpen_d2");
    json sound = r.first(
        "sound", [](const json& e) { return e["source"] == kBedroom2 && e["event"] == "start"; }, t);
    ASSERT_FALSE(sound.is_null());
    EXPECT_EQ(sound["clip"], "doorOpen");
    EXPECT_LT(sound["time"].get<double>() - t, 0.1);
    EXPECT_EQ(r.tags(kBedroom2), (std::vector<std::string>{"innerdoorClosed", "Untagged", "innerdoorOpen"}));
    json opened = r.first("watch", [](const json& e) { return e["value"] == "innerdoorOpen"; });
    EXPECT_NEAR(opened["time"].get<double>() - t, 1.0, 0.1);
    // Before the click the door held the player; after it the player walks through into the room.
    json arrived = r.first("drive", [](const json& e) { return e["state"] == "arrived"; });
    ASSERT_FALSE(arrived.is_null()) << r.output;
    EXPECT_GT(arrived["time"].get<double>(), t);
    EXPECT_LT(arrived["position"][2].get<double>(), 5.5) << "south of the door, in bedroom 2";
}

TEST(DoorButtonInTheHouse, TheLockedAtticDoorRattlesOncePerPress) {
    SimRun r("door-rattle", "13,7,4", 14.0, kAttic, 17);  // into the spider room
    json click = r.first("ui", [](const json& e) { return e["event"] == "click"; });
    ASSERT_FALSE(click.is_null());
    double t = click["time"];
    json clip = r.first(
        "clip", [](const json& e) { return e["object"] == kAttic; }, t);
    ASSERT_FALSE(clip.is_null()) << "the player does not stand at the attic door: " << r.output;
    EXPECT_EQ(clip["clip"], "InnerdoorLocked_d2");
    EXPECT_EQ(r.count("clip", "object", kAttic), 1u) << "one rattle for one press";
    json sound = r.first(
        "sound", [](const json& e) { return e["source"] == kAttic && e["event"] == "start"; }, t);
    ASSERT_FALSE(sound.is_null());
    EXPECT_EQ(sound["clip"], "doorLocked");
    EXPECT_EQ(r.tags(kAttic), (std::vector<std::string>{"innerdoorLocked"})) << "it stays locked";
}
