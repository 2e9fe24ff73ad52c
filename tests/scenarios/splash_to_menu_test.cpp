// A run from its first scene, through `fivedays sim`: the splash's logo and sound, the menu at
// 10.45 s with the ad layer kept from the splash, and an app-open ad on the way back from the
// background.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/run_command.h"

namespace fs = std::filesystem;

namespace {

// One run of `fivedays sim` from the Splash scene, with a temporary directory of its own for the
// settings, trace and input files, which is removed with the object. Call sim first: the lookups
// read the trace it loads into memory, and before that they find nothing.
struct SimRun {
    fs::path dir;
    std::vector<nlohmann::json> trace;
    explicit SimRun(const std::string& tag) {
        // The process id and the tag keep tests running at the same time, and the tests within one
        // process, out of each other's files. The directory is emptied first, so the run starts
        // without stored settings.
        dir = fs::temp_directory_path() / ("fivedays-splash-" + std::to_string(::getpid()) + "-" + tag);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~SimRun() { fs::remove_all(dir); }
    testing_support::CommandResult sim(const std::string& args) {
        auto r = testing_support::runFivedays("sim --scene Splash --settings " + (dir / "settings.json").string() +
                                              " --trace " + (dir / "trace.jsonl").string() + " " + args);
        // Read only once the command has returned. Events are appended, not replaced, so after a
        // second call on the same object the lookups still meet the first run's events first.
        std::ifstream in(dir / "trace.jsonl");
        std::string line;
        while (std::getline(in, line)) trace.push_back(nlohmann::json::parse(line));
        return r;
    }
    // The time of the first event matching, or -1.
    double when(const std::function<bool(const nlohmann::json&)>& match) const {
        // The trace is walked in file order. Matchers must test the kind before reading other
        // fields: the events are const here, and reading a key that a const JSON object lacks is
        // undefined.
        for (auto& e : trace)
            if (match(e)) return e["time"].get<double>();
        return -1;
    }
    double logged(const std::string& text) const {
        // The whole text must be equal; a part of it does not match.
        return when([&](auto& e) { return e["kind"] == "log" && e["text"] == text; });
    }
    int count(const std::string& text) const {
        int n = 0;
        for (auto& e : trace) n += e["kind"] == "log" && e["text"] == text;
        return n;
    }
};

}  // namespace

TEST(SplashToMenu, TheLogoThenTheMenuAtTenPointFourFiveSeconds) {
    SimRun r("menu");
    auto res = r.sim("--seconds 12");
    ASSERT_EQ(res.code, 0) << res.output;
    // One frame at 60 per second, about 0.0167 s. The sound is thus expected at 3.4167 s and the
    // menu at 10.4667 s, and the 1 ms tolerance fails a slip of even one frame.
    const double frame = 1.0 / 60;
    double sound =
        r.when([](auto& e) { return e["kind"] == "sound" && e["event"] == "start" && e["clip"] == "splashLogo"; });
    double menu = r.when([](auto& e) { return e["kind"] == "scene" && e["name"] == "Menu"; });
    // Counted from the splash's start, its first frame.
    EXPECT_NEAR(sound, 3.4 + frame, 1e-3);
    EXPECT_NEAR(menu, 10.45 + frame, 1e-3);
    EXPECT_NE(res.output.find("scene Menu:"), std::string::npos) << res.output;
    // The ad layer comes with the splash and stays; the menu's copy of the hub initialises the
    // network chosen by then and goes.
    EXPECT_EQ(r.count("Here i chose wich interstitial"), 2);
    EXPECT_EQ(r.count("Start Loading side"), 1);
    // No network-choice server is configured: the download fails at once and nothing is stored.
    EXPECT_EQ(r.count("No Wifi for Promo"), 1);
    // An absent event gives -1, so testing for 0 or more also catches a store at time 0.
    EXPECT_FALSE(r.when([](auto& e) { return e["kind"] == "settings" && e["key"] == "ads"; }) >= 0);
}

TEST(SplashToMenu, BackFromTheBackgroundTheAppOpenAdShows) {
    SimRun r("app-open");
    {
        // The inner block closes the stream, so the script is on disk before the run reads it.
        // Both times fall after the menu's arrival at about 10.47 s.
        std::ofstream in(r.dir / "input.jsonl");
        in << R"({"time": 12, "action": "app_pause", "paused": true})"
           << "\n"
           << R"({"time": 13, "action": "app_pause", "paused": false})"
           << "\n";
    }
    auto res = r.sim("--seconds 18 --input " + (r.dir / "input.jsonl").string());
    ASSERT_EQ(res.code, 0) << res.output;
    EXPECT_GT(r.logged("App State is Background"), 12);
    double back = r.logged("App State is Foreground");
    EXPECT_GT(back, 13);
    double shown = r.logged("Displayed app open ad");
    EXPECT_GE(shown, back);
    double closed = r.logged("Closed app open ad");
    // Were both events missing, the difference would be -1 - -1 = 0, which fails too.
    EXPECT_NEAR(closed - shown, 3, 0.1);  // the headless script closes it after 3 s
    EXPECT_TRUE(r.when([](auto& e) { return e["kind"] == "scene" && e["name"] == "Menu"; }) > 0);
}

TEST(SplashToMenu, TheMenusConsentAndLinksInPlay) {
    SimRun r("links");
    {
        // The clicks start at 11 s because the menu they aim at loads at about 10.47 s.
        std::ofstream in(r.dir / "input.jsonl");
        in << R"({"time": 11, "action": "click", "object": "LinksCanvas/GDPRmenu/Panel/AcceptButton"})"
           << "\n"
           << R"({"time": 12, "action": "click", "object": "LinksCanvas/menuButtons/RateButton"})"
           << "\n"
           << R"({"time": 13, "action": "click", "object": "LinksCanvas/menuButtons/QuitButton"})"
           << "\n";
    }
    auto res = r.sim("--seconds 14 --input " + (r.dir / "input.jsonl").string());
    ASSERT_EQ(res.code, 0) << res.output;
    EXPECT_GT(r.when([](auto& e) { return e["kind"] == "settings" && e["key"] == "GDPRoption" && e["value"] == 1; }),
              11);
    double rate = r.logged("browser: open https://store.example/apps/details?id=com.fivedays.game");
    // Half a second after the click at 12 s.
    EXPECT_NEAR(rate, 12.5, 0.05);
    EXPECT_GT(r.logged("host bridge: com.fivedays.host.GameBridge.onExit(): no host application on this platform"), 13);
    // The first event of this clip has to come after 13 s, so the clicks at 11 and 12 s must not
    // sound it.
    EXPECT_GT(r.when([](auto& e) { return e["kind"] == "sound" && e["clip"] == "menuButtonClick"; }), 13);
}

TEST(SplashToMenu, AnAdScriptOfTheRunDecidesWhatTheNetworksGive) {
    SimRun r("script");
    {
        // The unnamed stream closes at the end of its statement, so the file is complete before
        // the run.
        std::ofstream(r.dir / "ads.json")
            << R"({"pelmo": {"appOpen": {"fills": [false], "error": "no app-open ad today"}}})";
        std::ofstream(r.dir / "bad.json") << R"({"pelmo": {"appOpen": {"fills": "sometimes"}}})";
    }
    // Three seconds end well before the menu, so the failed load is logged during the splash.
    auto res = r.sim("--seconds 3 --ads " + (r.dir / "ads.json").string());
    ASSERT_EQ(res.code, 0) << res.output;
    EXPECT_GT(r.logged("Failed to load the ad. (reason: no app-open ad today)"), 1);

    // This run adds to the same trace, so only its exit code and output are checked.
    auto bad = r.sim("--seconds 1 --ads " + (r.dir / "bad.json").string());
    EXPECT_EQ(bad.code, 2);
    // The message gives the file name, then the path of the bad value inside it.
    EXPECT_NE(bad.output.find("bad.json.pelmo.appOpen.fills: expected true, false or a list of them"),
              std::string::npos)
        << bad.output;
}
