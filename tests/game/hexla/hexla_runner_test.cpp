// The noise-to-catch run of the house through `fivedays sim`: the scene as shipped plus one file
// that sets the stage (where Hexla and the player start, the candlestick knocked as the run
// begins), her brain switched on with --enable, the player's walk from an input script, and her
// flags watched in the trace.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "support/run_command.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Stage {
    fs::path dir;
    Stage() {
        dir = fs::temp_directory_path() / ("fivedays-hexla-run-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(FIVEDAYS_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
    }
    ~Stage() { fs::remove_all(dir); }
};

// The first time each watched flag turned true.
std::map<std::string, double> firstTrue(const fs::path& trace) {
    std::map<std::string, double> out;
    std::ifstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        json e = json::parse(line);
        if (e["kind"] != "watch" || e["value"] != true) continue;
        std::string path = e["path"];
        std::string flag = path.substr(path.rfind('.') + 1);
        if (!out.count(flag)) out[flag] = e["time"].get<double>();
    }
    return out;
}

}  // namespace

TEST(HexlaRunner, TheTraceShowsNoiseSearchSightHuntAndCatchInOrder) {
    Stage s;
    // She starts in the living room; the player stands in the corridor behind the kitchen (the
    // player's controller puts the player at the spawn point); the candlestick on the hall
    // cabinet is sent off its front edge as the run begins.
    json stage = {
        {"comment", "a run's set-up"},
        {"extend",
         {{{"path", "HexlaParent"},
           {"modify", {{{"type", "Transform"}, {"position", {2, 0, 5}}, {"localEulerAngles", {0, 90, 0}}}}}},
          {{"path", "PlayerSpawn"}, {"modify", {{{"type", "Transform"}, {"position", {14, 0, 8}}}}}},
          {{"path", "Player"}, {"modify", {{{"type", "Transform"}, {"localEulerAngles", {0, 180, 0}}}}}},
          {{"path", "Props/LjusstakeHall"}, {"modify", {{{"type", "Rigidbody"}, {"velocity", {0, 0.3, -2.7}}}}}}}}};
    std::ofstream(s.dir / "assets/scenes/Scene/zz_stage.json") << stage.dump(1);
    // Once she searches at the candlestick, the player walks south into the kitchen.
    std::ofstream(s.dir / "walk.jsonl") << R"({"time": 4.0, "action": "axis", "name": "Vertical", "value": 1}
{"time": 5.2, "action": "axis", "name": "Vertical", "value": 0}
)";
    std::string watch;
    for (const char* f :
         {"hexlaHearObject", "HexlaSearching", "seePlayer", "huntPlayer", "hexlaIsFollow", "playerGetCaught"})
        watch += std::string(" --watch HexlaParent.EnemyAIHexla.") + f;
    fs::path trace = s.dir / "trace.jsonl";
    // Her rounds follow the world's chance, which the house's random places draw from as they
    // start: a seed under which she is not already on her way elsewhere when the candlestick falls.
    auto r = testing_support::runFivedays(
        "sim --scene Scene --seconds 12 --seed 3 --assets " + (s.dir / "assets").string() + " --settings " +
        (s.dir / "settings.json").string() + " --input " + (s.dir / "walk.jsonl").string() + " --trace " +
        trace.string() + " --awake --enable HexlaParent.EnemyAIHexla" + watch);
    ASSERT_EQ(r.code, 0) << r.output;
    auto t = firstTrue(trace);
    for (const char* f :
         {"hexlaHearObject", "HexlaSearching", "seePlayer", "huntPlayer", "hexlaIsFollow", "playerGetCaught"})
        ASSERT_TRUE(t.count(f)) << f << " never turned true\n" << r.output;
    EXPECT_LT(t["hexlaHearObject"], 1.5);  // the candlestick is down within the first second or so
    EXPECT_LT(t["hexlaHearObject"], t["HexlaSearching"]);
    EXPECT_LT(t["HexlaSearching"], 4.0);  // she reached the noise before the player moved
    EXPECT_GT(t["seePlayer"], 4.0);       // and saw the player only once the player came into view
    EXPECT_LE(t["seePlayer"], t["huntPlayer"]);
    EXPECT_LE(t["huntPlayer"], t["hexlaIsFollow"]);
    EXPECT_LT(t["hexlaIsFollow"], t["playerGetCaught"]);
    EXPECT_LT(t["playerGetCaught"] - t["seePlayer"], 4.0);

    // A bad --enable is named.
    auto bad = testing_support::runFivedays("sim --scene Scene --frames 1 --assets " + (s.dir / "assets").string() +
                                            " --settings " + (s.dir / "settings.json").string() +
                                            " --enable HexlaParent.NoSuchThing");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.output.find("--enable HexlaParent.NoSuchThing: no component"), std::string::npos) << bad.output;
}
