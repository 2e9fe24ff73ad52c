// The headless runner as a program: arguments, traces, and bad files.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/run_command.h"

namespace fs = std::filesystem;

namespace {

using Result = testing_support::CommandResult;
// Takes the whole argument list as one string, so each test joins its options with spaces between
// them.
Result run(const std::string& args) { return testing_support::runFivedays(args); }

// A project folder of its own, with one scene.
struct Project {
    // The process id and the tag together name the folder, so test processes running at once, and
    // projects with different tags in one process, do not share files.
    fs::path dir;
    explicit Project(const std::string& tag) {
        dir = fs::temp_directory_path() / ("fivedays-sim-" + std::to_string(::getpid()) + "-" + tag);
        // A killed run leaves its folder behind and process ids come round again, so leftovers are
        // cleared before the new folder is laid out.
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes" / "Big");
        std::ofstream(dir / "project.json") << R"({"layers": ["Default"], "scenes": ["Big"]})";
    }
    // Settings and traces lie in this folder too, so a test must read them while its Project is
    // still alive. A copy of a Project would delete the folder under the first one.
    ~Project() { fs::remove_all(dir); }
    // Writing a name that exists replaces the file, which the bad input test uses to swap its
    // scene for a cut-off one. The temporary stream closes at the end of the statement, so the
    // text is on disk before the program starts.
    void scene(const std::string& file, const std::string& text) {
        std::ofstream(dir / "scenes" / "Big" / file) << text;
    }
    // The settings file is named but not created here; a test that wants one there writes it to
    // the same path first.
    std::string args() const { return "--assets " + dir.string() + " --settings " + (dir / "settings.json").string(); }
};

// A line that is not JSON throws and so fails the test, while a trace that cannot be opened gives
// an empty list.
std::vector<nlohmann::json> readTrace(const fs::path& p) {
    std::vector<nlohmann::json> out;
    std::ifstream in(p);
    std::string line;
    while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
    return out;
}

}  // namespace

TEST(Sim, TwoThousandObjectsLoadRunAndTrace) {
    Project p("big");
    nlohmann::json objects = nlohmann::json::array();
    // Each of the 200 rooms holds 9 props, so the scene has 200 + 200 * 9 = 2000 objects, the
    // number the end event must report.
    for (int i = 0; i < 200; ++i) {
        nlohmann::json room = {{"name", "Room" + std::to_string(i)}, {"children", nlohmann::json::array()}};
        for (int k = 0; k < 9; ++k)
            room["children"].push_back({{"name", "Prop" + std::to_string(k)}, {"position", {k, 0, i}}});
        objects.push_back(room);
    }
    p.scene("a.json", nlohmann::json({{"objects", objects}}).dump());
    auto trace = p.dir / "trace.jsonl";
    Result r = run("sim --scene Big --frames 600 --trace " + trace.string() + " --watch Room3/Prop2 " + p.args());
    ASSERT_EQ(r.code, 0) << r.output;
    auto events = readTrace(trace);
    // Guards the calls to back() below, which are undefined on an empty list.
    ASSERT_GE(events.size(), 2u);
    auto kind = [&](const char* k) {
        return std::count_if(events.begin(), events.end(), [&](auto& e) { return e["kind"] == k; });
    };
    EXPECT_EQ(kind("scene"), 1);
    EXPECT_EQ(kind("active"), 1);  // the watched object, switched on at load
    EXPECT_EQ(events.back()["kind"], "end");
    EXPECT_EQ(events.back()["frames"], 600);
    EXPECT_EQ(events.back()["objects"], 2000);
    // 600 frames in 10 s of game time means a step of 1/60 s; the margin allows for rounding added
    // up over the frames.
    EXPECT_NEAR(events.back()["gameTime"].get<double>(), 10.0, 1e-3);
}

TEST(Sim, BadInputGivesAClearMessageAndExitCodeTwo) {
    Project p("bad");
    p.scene("a.json", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchClass"}]}]})");
    struct Case {
        std::string args;
        // Looked for anywhere in the output, so a row does not pin the text around it.
        std::string message;
    } cases[] = {
        {"sim --scene Big " + p.args(), "unknown class \"NoSuchClass\""},
        {"sim --scene Elsewhere " + p.args(), "no such scene folder"},
        {"sim " + p.args(), "--scene is required"},
        {"sim --scene Big --frames x " + p.args(), "--frames needs a whole number"},
        {"sim --scene Big --bogus " + p.args(), "unknown argument \"--bogus\""},
        {"sim --scene Big --input /nonexistent/input.jsonl " + p.args(), "cannot be read"},
    };
    for (auto& c : cases) {
        Result r = run(c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
    // The array and the object are never closed, so this fails in the parser, where the first
    // row's scene parses well and fails on its class.
    p.scene("a.json", "{\"objects\": [");
    Result r = run("sim --scene Big " + p.args());
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("a.json: not valid JSON"), std::string::npos) << r.output;
}

TEST(Sim, ADamagedSettingsFileIsReportedAndTheRunGoesOn) {
    Project p("settings");
    p.scene("a.json", R"({"objects": [{"name": "A"}]})");
    // This is the path args() passes as --settings, so the run meets the damaged file at its
    // start.
    std::ofstream(p.dir / "settings.json") << "{not json";
    auto trace = p.dir / "trace.jsonl";
    Result r = run("sim --scene Big --frames 5 --trace " + trace.string() + " " + p.args());
    ASSERT_EQ(r.code, 0) << r.output;
    bool reported = false;
    // The kind is tested first because other events may have no text, and get<std::string>()
    // throws on a null value.
    for (auto& e : readTrace(trace))
        if (e["kind"] == "log" && e["text"].get<std::string>().find("starting from defaults") != std::string::npos)
            reported = true;
    EXPECT_TRUE(reported);
    // The damaged file must still be there under a second name, so the player's data is not lost
    // when defaults take over.
    EXPECT_TRUE(fs::exists(p.dir / "settings.json.damaged"));
}

// However many events the summary's timeline leaves out, it ends with the outcome: the last scene,
// the longest frame in wall time (a stall shows from outside) and where the trace is.
TEST(Sim, TheSummaryEndsWithTheOutcomeWhateverItLeavesOut) {
    Project p("outcome");
    p.scene("a.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Button", "components": [{"type": "RectTransform", "sizeDelta": [100, 100]}, {"type": "Image"},
                                         {"type": "Button"}]}]}]})");
    {
        // The block closes the stream, so all the clicks are written out before the run reads
        // them.
        std::ofstream input(p.dir / "clicks.jsonl");
        // The last click falls at 599 * 0.02 = 11.98 s, inside the 13 s of the run.
        for (int i = 0; i < 600; ++i)
            input << nlohmann::json{{"time", i * 0.02}, {"action", "click"}, {"object", "Canvas/Button"}}.dump()
                  << "\n";
    }
    auto trace = p.dir / "trace.jsonl";
    Result r = run("sim --scene Big --seconds 13 --input " + (p.dir / "clicks.jsonl").string() + " --trace " +
                   trace.string() + " " + p.args());
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("more events in the trace (the outcome follows)"), std::string::npos) << r.output;
    size_t at = r.output.find("\noutcome:\n");
    ASSERT_NE(at, std::string::npos) << r.output;
    // Skips the newline that was matched to make sure the heading starts a line, so the text
    // begins with "outcome:".
    std::string outcome = r.output.substr(at + 1);
    EXPECT_EQ(outcome.rfind("outcome:\n  last scene Big\n  longest frame ", 0), 0u) << outcome;
    EXPECT_NE(outcome.find(" s of wall time, at "), std::string::npos) << outcome;
    // The 12 is the 11 characters of "  trace in " and the closing newline; with the path's length
    // it cuts out exactly the last line.
    EXPECT_EQ(outcome.substr(outcome.size() - trace.string().size() - 12), "  trace in " + trace.string() + "\n")
        << outcome;
    auto end = readTrace(trace).back();
    EXPECT_EQ(end["kind"], "end");
    EXPECT_GT(end["longestFrameSeconds"].get<double>(), 0);
    // The longest frame is a part of the whole run, so it cannot take longer than the run did.
    EXPECT_LE(end["longestFrameSeconds"].get<double>(), end["wallSeconds"].get<double>());
}
