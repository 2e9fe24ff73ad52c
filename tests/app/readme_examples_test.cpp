// The README's examples, run as they are written there: each command block is read from the
// README, run from a scratch folder laid out as the project is (its `build/` holding the programs
// under test, a copy of the assets, the scripts), and checked for what the README's text says it
// does. An example added to the README fails this test until it is given its check here, or a
// reason why it is not run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kRoot = fs::path(FIVEDAYS_ASSETS_DIR).parent_path();

// The indented command blocks of the README, a command a line (continued lines joined).
std::vector<std::string> readmeCommands() {
    std::ifstream in(kRoot / "README.md");
    std::vector<std::string> out;
    std::string line, pending;
    while (std::getline(in, line)) {
        if (line.rfind("    ", 0) != 0 || line.find_first_not_of(' ') == std::string::npos) continue;
        std::string text = line.substr(line.find_first_not_of(' '));
        if (!text.empty() && text.back() == '\\') {
            pending += text.substr(0, text.size() - 1);
            continue;
        }
        out.push_back(pending + text);
        pending.clear();
    }
    return out;
}

std::vector<json> readTrace(const fs::path& p) {
    std::vector<json> out;
    std::ifstream in(p);
    for (std::string l; std::getline(in, l);) {
        auto j = json::parse(l, nullptr, false);
        if (!j.is_discarded()) out.push_back(j);
    }
    return out;
}

// The scratch folder: the project as a reader has it after building.
struct Scratch {
    fs::path dir;
    Scratch() {
        dir = fs::temp_directory_path() / ("fivedays-readme-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "build");
        fs::create_symlink(FIVEDAYS_BIN, dir / "build" / "fivedays");
#ifdef FIVEDAYS_DESKTOP_BIN
        fs::create_symlink(FIVEDAYS_DESKTOP_BIN, dir / "build" / "fivedays-desktop");
#endif
        // A copy: the bake writes into the assets.
        fs::copy(FIVEDAYS_ASSETS_DIR, dir / "assets", fs::copy_options::recursive);
        fs::create_symlink(kRoot / "scripts", dir / "scripts");
    }
    ~Scratch() { fs::remove_all(dir); }
    // Runs a command as the README writes it, with the game's assets and the player's own
    // settings file in the scratch folder. A command that opens the window runs on a virtual
    // display (`wrap`: the program that gives it one); Mesa and X keep memory until exit, which
    // is not ours.
    testing_support::CommandResult run(const std::string& command, const std::string& wrap = "") const {
        std::string env = "FIVEDAYS_ASSETS=" + (dir / "assets").string() +
                          " XDG_CONFIG_HOME=" + (dir / "config").string() + " HOME=" + dir.string() +
                          (wrap.empty() ? " " : " ASAN_OPTIONS=detect_leaks=0 ");
        std::ofstream(dir / "example.sh") << "cd " << dir << " || exit 99\n" << command << "\n";
        return testing_support::runCommand(env + "timeout 600 " + wrap + "sh " + (dir / "example.sh").string());
    }
    fs::path operator/(const std::string& p) const { return dir / p; }
};

std::vector<json> events(const std::vector<json>& trace, const std::string& kind) {
    std::vector<json> out;
    for (auto& e : trace)
        if (e["kind"] == kind) out.push_back(e);
    return out;
}

std::vector<json> watched(const std::vector<json>& trace, const std::string& path) {
    std::vector<json> out;
    for (auto& e : trace)
        if (e["kind"] == "watch" && e["path"] == path) out.push_back(e["value"]);
    return out;
}

bool logged(const std::vector<json>& trace, const std::string& text) {
    for (auto& e : trace)
        if (e["kind"] == "log" && e["text"].get<std::string>().find(text) != std::string::npos) return true;
    return false;
}

bool haveDisplay() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0 &&
           testing_support::runFivedays("--help").output.find("--screenshot") != std::string::npos;
}

struct Example {
    std::string starts;  // how the command begins, enough to tell it from the others
    std::string skip;    // why it is not run here; empty: it is run and checked
    std::function<void(const Scratch&, const testing_support::CommandResult&)> check;
};

}  // namespace

TEST(ReadmeExamples, EachExampleDoesWhatItsTextSays) {
    using R = testing_support::CommandResult;
    const std::vector<Example> examples = {
        {"scripts/run", "the first of the two commands: it builds a tree of its own and plays", nullptr},
        {"scripts/test", "the second: CI runs it, and it runs this test", nullptr},
        {"build/fivedays --scene Scene", "opens the window for play, until the player closes it", nullptr},
        {"build/fivedays --awake --scene Scene", "opens the window for play", nullptr},
        {"build/fivedays --scene Menu", "opens the window for play", nullptr},
        {"build/fivedays --screenshot shot.png", "",
         [](const Scratch& s, const R& r) {
             // What the picture shows is the window's own tests' to check; here, that it is made.
             EXPECT_EQ(r.code, 0) << r.output;
             EXPECT_TRUE(fs::exists(s / "shot.png")) << r.output;
         }},
        {"build/fivedays --stats", "frame times of the window, which its own tests measure", nullptr},
        {"build/fivedays sim --scene Scene --seconds 60 --trace build/trace.jsonl", "",
         [](const Scratch& s, const R& r) {
             ASSERT_EQ(r.code, 0) << r.output;
             auto trace = readTrace(s / "build/trace.jsonl");
             EXPECT_FALSE(watched(trace, "HexlaParent.EnemyAIHexla.huntPlayer").empty());
             // The summary ends with the outcome and where the trace is.
             EXPECT_NE(r.output.find("outcome:\n  last scene Scene; 0 captures, day 1 reached\n"), std::string::npos)
                 << r.output;
             const std::string last = "\n  trace in build/trace.jsonl\n";
             ASSERT_GE(r.output.size(), last.size());
             EXPECT_EQ(r.output.substr(r.output.size() - last.size()), last) << r.output;
         }},
        {"build/fivedays sim --scene Scene --seconds 900", "",
         [](const Scratch& s, const R& r) {
             // The days go: the player, standing where they wake, is caught and wakes again.
             ASSERT_EQ(r.code, 0) << r.output;
             auto trace = readTrace(s / "build/days.jsonl");
             // The counter reads null once a lost fifth day has taken the game back to the menu.
             double reached = 0;
             for (auto& d : watched(trace, "GameController.startNewDay.daysCounter"))
                 if (d.is_number()) reached = d.get<double>();
             EXPECT_GE(reached, 2) << "no day passed";
             int ups = 0;
             for (auto& e : events(trace, "active"))
                 if (e["object"] == "Player" && e["active"] == true) ++ups;
             EXPECT_GE(ups, 2) << "the player did not wake to a second morning";
         }},
        {"echo '{\"pelmo\"", "",
         [](const Scratch& s, const R& r) {
             EXPECT_EQ(r.code, 0) << r.output;
             EXPECT_TRUE(fs::exists(s / "build/no-fill.json"));
         }},
        {"build/fivedays sim --scene Scene --seconds 120 --ads", "",
         [](const Scratch& s, const R& r) {
             // The game asks for an interstitial, and none is ever loaded.
             ASSERT_EQ(r.code, 0) << r.output;
             auto trace = readTrace(s / "build/ads.jsonl");
             EXPECT_TRUE(logged(trace, "requesting pelmo"));
             EXPECT_FALSE(logged(trace, "interstitial Loaded"));
         }},
        {"build/fivedays sim --scene Scene --seconds 120 --dt 0.1 --disable", "",
         [](const Scratch&, const R& r) {
             // Hexla at her rounds: her target goes from waypoint to waypoint.
             ASSERT_EQ(r.code, 0) << r.output;
             std::set<std::string> targets;
             std::istringstream lines(r.output);
             for (std::string l; std::getline(lines, l);)
                 if (auto at = l.find("EnemyAIHexla.target = \"Waypoints/Nav"); at != std::string::npos)
                     targets.insert(l.substr(at));
             EXPECT_GE(targets.size(), 3u) << r.output;
         }},
        {"build/fivedays sim --scene Scene --walkthrough", "",
         [](const Scratch& s, const R& r) {
             ASSERT_EQ(r.code, 0) << r.output;
             EXPECT_TRUE(fs::exists(s / "build/walk-settings.json")) << "the run makes its settings file";
             std::vector<std::string> scenes;
             for (auto& e : events(readTrace(s / "build/walk.jsonl"), "scene")) scenes.push_back(e["name"]);
             EXPECT_EQ(scenes, (std::vector<std::string>{"Scene", "EndScene", "Menu"}));
             EXPECT_NE(r.output.find("front_door_normal.json: all "), std::string::npos) << r.output;
         }},
        {"build/fivedays check --scene Scene", "",
         [](const Scratch&, const R& r) {
             EXPECT_EQ(r.code, 0) << r.output;
             EXPECT_NE(r.output.find("the wiring is complete"), std::string::npos) << r.output;
         }},
        {"build/fivedays check --stand-ins --scene Scene", "",
         [](const Scratch&, const R& r) {
             // Exit 1 exactly while it lists a class, each with what it waits for and where.
             const bool lists = r.output.find(": waits for ") != std::string::npos;
             EXPECT_EQ(r.code, lists ? 1 : 0) << r.output;
             if (lists) {
                 EXPECT_NE(r.output.find(": on "), std::string::npos) << r.output;
             }
         }},
        {"build/fivedays bake --scene Scene", "",
         [](const Scratch& s, const R& r) {
             EXPECT_EQ(r.code, 0) << r.output;
             EXPECT_TRUE(fs::exists(s / "assets/scenes/Scene/navmesh.bin"));
         }},
        {"echo '{\"time\": 7", "",
         [](const Scratch& s, const R& r) {
             EXPECT_EQ(r.code, 0) << r.output;
             EXPECT_TRUE(fs::exists(s / "build/door.jsonl"));
         }},
        {"build/fivedays sim --scene Scene --awake --seconds 12", "",
         [](const Scratch& s, const R& r) {
             // The shut door of the second bedroom, pressed at 7 s, swings open.
             ASSERT_EQ(r.code, 0) << r.output;
             auto tags = watched(readTrace(s / "build/door-trace.jsonl"), "House/UpperFloor/DoorBedroom2/Door.tag");
             EXPECT_EQ(tags, (std::vector<json>{"innerdoorClosed", "Untagged", "innerdoorOpen"}));
         }},
        {"cmake -S . -B build-bench", "the benchmarks build a release tree of their own", nullptr},
        {"ninja -C build-bench", "the benchmarks build a release tree of their own", nullptr},
        {"build/fivedays sim --scene Scene --awake --seconds 60 --drive-to FrontDoor", "",
         [](const Scratch& s, const R& r) {
             ASSERT_EQ(r.code, 0) << r.output;
             EXPECT_NE(r.output.find("  drive to FrontDoor: arrived at "), std::string::npos) << r.output;
             EXPECT_FALSE(watched(readTrace(s / "build/walk.jsonl"), "Player.Transform.position").empty());
         }},
        {"build/fivedays plan --scene Scene", "",
         [](const Scratch& s, const R& r) {
             EXPECT_EQ(r.code, 0) << r.output;
             for (const char* floor : {"ground", "upper", "cellar", "attic"})
                 EXPECT_TRUE(fs::exists(s / ("build/plan-" + std::string(floor) + ".png"))) << floor;
         }},
        {"scripts/soak", "",
         [](const Scratch&, const R& r) {
             EXPECT_EQ(r.code, 0) << r.output;
             EXPECT_NE(r.output.find("soak: 10 games, "), std::string::npos) << r.output;
             EXPECT_NE(r.output.find(", 0 findings"), std::string::npos) << r.output;
         }},
        {"python3 scripts/art/screenshots.py", "the house's screenshots, which the art scripts and the window make",
         nullptr},
    };

    Scratch scratch;
    const bool display = haveDisplay();
    std::set<const Example*> seen;
    for (const std::string& command : readmeCommands()) {
        SCOPED_TRACE(command);
        const Example* match = nullptr;
        for (auto& e : examples)
            if (command.rfind(e.starts, 0) == 0 && (!match || e.starts.size() > match->starts.size())) match = &e;
        ASSERT_NE(match, nullptr) << "a README example this test does not know: give it its check";
        seen.insert(match);
        if (!match->skip.empty()) continue;
        const bool window = command.rfind("build/fivedays --", 0) == 0;
        if (window && !display) continue;
        auto r = scratch.run(command, window ? "xvfb-run -a -s '-screen 0 1920x1080x24' " : "");
        match->check(scratch, r);
    }
    for (auto& e : examples) EXPECT_TRUE(seen.count(&e)) << "no longer in the README: " << e.starts;
}
