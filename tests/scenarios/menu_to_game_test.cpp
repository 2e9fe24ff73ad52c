// From the menu into a game and back, through `fivedays sim` and an input script of clicks by
// path: the settings chosen in the menu reach the settings file and the next game, the pause menu
// stops the house and lets it go on where it stood, and its exit leads back to the menu.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_command.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct SimRun {
    fs::path dir;
    std::vector<json> trace;
    explicit SimRun(const std::string& tag) {
        dir = fs::temp_directory_path() / ("fivedays-menu-" + std::to_string(::getpid()) + "-" + tag);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~SimRun() { fs::remove_all(dir); }
    fs::path settings() const { return dir / "settings.json"; }
    testing_support::CommandResult sim(const std::string& args, const std::vector<std::string>& script = {}) {
        std::string input;
        if (!script.empty()) {
            std::ofstream f(dir / "input.jsonl");
            for (auto& line : script) f << line << "\n";
            input = " --input " + (dir / "input.jsonl").string();
        }
        trace.clear();
        auto r = testing_support::runFivedays("sim --settings " + settings().string() + " --trace " +
                                              (dir / "trace.jsonl").string() + input + " " + args);
        std::ifstream in(dir / "trace.jsonl");
        std::string line;
        while (std::getline(in, line)) trace.push_back(json::parse(line));
        return r;
    }
    json stored() const {
        std::ifstream in(settings());
        return json::parse(in);
    }
    std::vector<json> of(const std::string& kind, const std::string& key = "", const json& value = nullptr) const {
        std::vector<json> out;
        for (auto& e : trace)
            if (e["kind"] == kind && (key.empty() || e.value(key, json()) == value)) out.push_back(e);
        return out;
    }
};

std::string click(double t, const std::string& path) {
    return json{{"time", t}, {"action", "click"}, {"object", path}}.dump();
}
std::string back(double t) { return json{{"time", t}, {"action", "back"}}.dump(); }

double distance(const json& a, const json& b) {
    double d = 0;
    for (int i = 0; i < 3; ++i) d += std::pow(a[i].get<double>() - b[i].get<double>(), 2);
    return std::sqrt(d);
}

}  // namespace

TEST(MenuToGame, SettingsChosenInTheMenuReachTheGameThePauseStandsStillAndTheExitLeadsBack) {
    SimRun r("path");
    const std::string base = "MenuCanvas/BaseMenuelements/", panel = "MenuCanvas/MenuElements/";
    auto res = r.sim(
        "--scene Menu --seconds 46 --watch world.timeScale --watch HexlaParent.Transform.position",
        {click(1, "LinksCanvas/GDPRmenu/Panel/AcceptButton"), click(1.5, base + "PlayButton"),
         click(2, panel + "Difficulty/Item 1"),                                     // Hard
         click(2.5, panel + "Music"),                                               // off
         click(3, panel + "Quality/Item 0"), click(3.2, panel + "Quality/Item 1"),  // low, then medium
         back(3.5), click(4, base + "PlayButton"), click(4.5, panel + "NextButton"),
         click(5, "MenuCanvas/ContinueMenu/StartButton"), click(34, "HUD/OptionButton"),  // pause, while she walks
         click(37, "HUD/OptionMenu/CloseButton"),                                         // resume
         back(40),                                                                        // pause again
         click(42, "HUD/OptionMenu/ExitButton")});
    ASSERT_EQ(res.code, 0) << res.output;

    auto scenes = r.of("scene");
    ASSERT_EQ(scenes.size(), 3u) << res.output;
    EXPECT_EQ(scenes[0]["name"], "Menu");
    EXPECT_EQ(scenes[1]["name"], "Scene");
    EXPECT_EQ(scenes[2]["name"], "Menu");

    // The settings file holds the choices and what the way back stored.
    json s = r.stored();
    EXPECT_EQ(s["DiffData"], 2);
    EXPECT_EQ(s["fogOnExtreme"], 0);
    EXPECT_EQ(s["musikOnOff"], 1);
    EXPECT_EQ(s["graphSettings"], 0);
    EXPECT_EQ(s["slideData"], 150);
    EXPECT_EQ(s["teddyInPlace"], 0);
    EXPECT_EQ(s["PlayOnline"], 1);
    EXPECT_EQ(s["MenuKey"], 1);  // the menu began again

    // Both pauses: time stands (every event inside carries the same time) and Hexla stays put;
    // after the first she goes on from where she stood.
    auto scales = r.of("watch", "path", "world.timeScale");
    std::vector<double> pausedAt, resumedAt;
    for (auto& e : scales) (e["value"] == 0.0 ? pausedAt : resumedAt).push_back(e["time"].get<double>());
    ASSERT_EQ(pausedAt.size(), 2u);
    ASSERT_GE(resumedAt.size(), 2u);  // the first resume, and the exit's reset
    EXPECT_GT(pausedAt[0], 30);
    json lastBefore, firstAfter;
    bool moved = false;
    for (auto& e : r.trace) {
        double t = e["time"].get<double>();
        bool hexla = e["kind"] == "watch" && e["path"] == "HexlaParent.Transform.position";
        if (hexla && t < pausedAt[0] - 1e-9) lastBefore = e["value"];
        if (hexla && t > pausedAt[0] + 1e-9 && firstAfter.is_null()) firstAfter = e["value"];
        if (hexla && t > pausedAt[0] && t < pausedAt[1]) moved = true;
    }
    ASSERT_FALSE(lastBefore.is_null());
    ASSERT_FALSE(firstAfter.is_null());
    EXPECT_LT(distance(lastBefore, firstAfter), 0.2) << lastBefore << " then " << firstAfter;
    EXPECT_TRUE(moved) << "she goes on after the resume";
    // 3 s of the run passed in the first pause: the trace shows it as one instant of game time.
    auto stands = r.of("ui", "object", "HUD/OptionMenu/CloseButton");
    ASSERT_FALSE(stands.empty());
    EXPECT_DOUBLE_EQ(stands.front()["time"].get<double>(), pausedAt[0]);

    // The next game plays with them: no day music, and Hexla's eye at her Hard range.
    SimRun normal("normal");
    std::ofstream(normal.settings()) << R"({"DiffData": 0})";
    ASSERT_EQ(normal.sim("--scene Scene --seconds 30 --watch HexlaParent/hexlaEye.EnemyEye.seeRange").code, 0);
    ASSERT_EQ(r.sim("--scene Scene --seconds 30 --watch HexlaParent/hexlaEye.EnemyEye.seeRange").code, 0);
    auto range = [](const SimRun& run) {
        return run.of("watch", "path", "HexlaParent/hexlaEye.EnemyEye.seeRange").back()["value"];
    };
    EXPECT_NE(range(r), range(normal));
    EXPECT_TRUE(r.of("sound", "clip", "dayMusic").empty());
    EXPECT_FALSE(normal.of("sound", "clip", "dayMusic").empty());
}

TEST(MenuToGame, TheSecondYesOfTheQuitDialogEndsTheRun) {
    SimRun r("quit");
    auto res = r.sim("--scene Menu --seconds 30",
                     {back(1), click(1.5, "MenuCanvas/QuitMenu/YesButton"), click(2, "MenuCanvas/QuitMenu/YesButton")});
    ASSERT_EQ(res.code, 0) << res.output;
    auto end = r.of("end");
    ASSERT_EQ(end.size(), 1u);
    EXPECT_NEAR(end[0]["gameTime"].get<double>(), 2.0, 0.05);
    EXPECT_EQ(r.of("log", "text", "YES => Now i quit").size(), 1u);
    EXPECT_EQ(r.stored()["QuitSniff"], 1);
}
