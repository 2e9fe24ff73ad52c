// `fivedays sim --walkthrough`: a small scene played from files of steps; bad files are named
// with their step and refused before anything runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/run_command.h"

namespace fs = std::filesystem;

namespace {

// A project of its own: a floor, a button on a canvas that counts its clicks and holds, and a
// counter that a click raises.
struct Project {
    // The name holds only the process id, so two of these must not be alive at once in one
    // process: the second would wipe the first one's folder.
    fs::path dir;
    Project() {
        dir = fs::temp_directory_path() / ("fivedays-walkthrough-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes" / "Small");
        std::ofstream(dir / "project.json") << R"({"layers": ["Default"], "scenes": ["Small"]})";
        // Button and Hidden have the same place and size and differ in being active, which lets a
        // test press an object that is not shown. The camera stands at z -5 and the tile at the
        // origin, which the tap tests count on.
        std::ofstream(dir / "scenes" / "Small" / "small.json") << R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}], "children": [
    {"name": "Button", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [100, 100]},
      {"type": "Image"}, {"type": "Button"}]},
    {"name": "Hidden", "active": false, "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [100, 100]},
      {"type": "Image"}, {"type": "Button"}]}]},
  {"name": "Lamp", "components": [{"type": "AudioSource"}]},
  {"name": "Camera", "position": [0, 0, -5], "components": [{"type": "Camera"}]},
  {"name": "Board", "components": [{"type": "movePlatta"}], "children": [
    {"name": "Tile", "tag": "platta", "components": [
      {"type": "BoxCollider", "size": [0.48, 0.48, 0.1]}, {"type": "plattaflyttas", "V": true}]}]}]})";
    }
    ~Project() { fs::remove_all(dir); }
    // Returns the full path, which goes to sim() and is also what the messages are expected to
    // name. A name used again replaces the file, as the tests with rows do.
    fs::path write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    // Every run of one project shares the same settings and trace paths, so a test reads the trace
    // of a run before it starts the next. The extra arguments come last on the command line.
    testing_support::CommandResult sim(const fs::path& walkthrough, const std::string& extra = "") const {
        return testing_support::runFivedays(
            "sim --scene Small --assets " + dir.string() + " --settings " + (dir / "settings.json").string() +
            " --walkthrough " + walkthrough.string() + " --trace " + (dir / "trace.jsonl").string() + " " + extra);
    }
    // Reads the file afresh on each call and keeps the events of one kind in the order they were
    // written. With no trace file the list is empty, which the bad file test takes as a sign that
    // no scene was loaded.
    std::vector<nlohmann::json> trace(const std::string& kind) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / "trace.jsonl");
        std::string line;
        while (std::getline(in, line)) {
            auto e = nlohmann::json::parse(line);
            if (e["kind"] == kind) out.push_back(e);
        }
        return out;
    }
};

TEST(Walkthrough, StepsRunInOrderThroughThePlayersInputAndTheRunEndsWithTheLast) {
    Project p;
    // Both ends of the number tests are tried against a volume of 1: it is above 0.5 and below
    // 1.5. The first until holds because "off" keeps the lamp switched off.
    auto file = p.write("ok.json", R"({"settings": {"DiffData": 3, "twoLocksOnOff": 1}, "seed": 5,
      "off": ["Lamp"], "watch": ["Lamp"],
      "steps": [{"press": "Canvas/Button"}, {"hold": "Canvas/Button", "seconds": 0.5}, {"wait": 1},
                {"until": "Lamp", "value": false, "timeout": 1}, {"until": "world.scene", "value": "Small"},
                {"until": "Lamp.AudioSource.volume", "above": 0.5, "timeout": 1},
                {"until": "Lamp.AudioSource.volume", "below": 1.5, "timeout": 1}]})");
    auto r = p.sim(file, "--seconds 60");
    ASSERT_EQ(r.code, 0) << r.output;
    // The settings are stored in the settings file of the command line.
    nlohmann::json stored = nlohmann::json::parse(std::ifstream(p.dir / "settings.json"));
    EXPECT_EQ(stored["DiffData"], 3);
    EXPECT_EQ(stored["twoLocksOnOff"], 1);
    // Each step begun and done; the presses reached the button as a finger's would.
    auto steps = p.trace("step");
    // Seven steps with a start and a done event each make 14.
    ASSERT_EQ(steps.size(), 14u);
    for (size_t i = 0; i < steps.size(); ++i) {
        // Steps count from 1 and take two events each: events 0 and 1 belong to step 1, events 12
        // and 13 to step 7.
        EXPECT_EQ(steps[i]["index"], i / 2 + 1);
        EXPECT_EQ(steps[i]["state"], i % 2 ? "done" : "start");
    }
    std::vector<std::string> events;
    for (auto& e : p.trace("ui"))
        if (e["object"] == "Canvas/Button") events.push_back(e["event"]);
    // The press gives the first click alone; the hold gives down and up, and then a click of its
    // own, as a finger lifted over the button would.
    EXPECT_EQ(events, (std::vector<std::string>{"click", "down", "up", "click"}));
    // Both begin at the same value, so if neither event came the difference is 0 and the check for
    // half a second fails.
    double downAt = -1, upAt = -1;
    for (auto& e : p.trace("ui")) {
        if (e["event"] == "down") downAt = e["time"];
        if (e["event"] == "up") upAt = e["time"];
    }
    // The margin is a little over two frames of 1/60 s, since the press and the release can only
    // fall on a frame.
    EXPECT_NEAR(upAt - downAt, 0.5, 0.04) << "held for its seconds";
    EXPECT_NE(r.output.find("walkthrough " + file.string() + ": all 7 steps done at"), std::string::npos) << r.output;
    // The run ends once the last step is done, not at --seconds.
    auto end = p.trace("end");
    ASSERT_EQ(end.size(), 1u);
    // The steps wait 0.5 + 1 = 1.5 s and the untils are met by values that already hold, so the
    // run ends far short of the 60 s it was given.
    EXPECT_LT(end[0]["gameTime"].get<double>(), 3.0);
}

// A step switches an object or a component on or off as --enable and --disable do; switched on,
// what "off" held off stays on. The summary ends with how the walkthrough came out.
TEST(Walkthrough, StepsSwitchObjectsAndComponentsOnAndOff) {
    Project p;
    // The button is switched on again before the press, because a press on an object that is not
    // shown fails. The short timeouts make each until a check of the state right after the switch,
    // not a wait for a later change.
    auto file = p.write("switch.json", R"({"off": ["Lamp"], "watch": ["Lamp", "Canvas/Button"],
      "steps": [{"wait": 0.2}, {"until": "Lamp", "value": false, "timeout": 0.1},
                {"enable": "Lamp"}, {"wait": 0.5}, {"until": "Lamp", "value": true, "timeout": 0.1},
                {"disable": "Canvas/Button"}, {"until": "Canvas/Button", "value": false, "timeout": 0.1},
                {"disable": "Lamp.AudioSource"}, {"enable": "Canvas/Button"}, {"press": "Canvas/Button"}]})");
    auto r = p.sim(file, "--seconds 10");
    ASSERT_EQ(r.code, 0) << r.output;
    std::vector<std::pair<std::string, bool>> switched;
    for (auto& e : p.trace("active")) switched.push_back({e["object"], e["active"]});
    // Only objects appear here: switching off Lamp.AudioSource adds no entry of its own. The
    // lamp's first two entries are the load and then "off" taking hold, and its third is the
    // enable step, after which nothing switches it back.
    EXPECT_EQ(switched, (std::vector<std::pair<std::string, bool>>{{"Canvas/Button", true},
                                                                   {"Lamp", true},  // as the scene loads
                                                                   {"Lamp", false},
                                                                   {"Lamp", true},
                                                                   {"Canvas/Button", false},
                                                                   {"Canvas/Button", true}}));
    auto steps = p.trace("step");
    ASSERT_GE(steps.size(), 6u);
    // With two events a step, entry 4 is the start of the third step.
    EXPECT_EQ(steps[4]["step"], "enable Lamp");
    EXPECT_NE(r.output.find("walkthrough " + file.string() + ": all 10 steps done at"), std::string::npos) << r.output;

    // The path is well formed, so the file is accepted and the step fails only when it is reached:
    // exit code 1, where a refused file gives 2.
    auto bad = p.sim(p.write("switch-bad.json", R"({"steps": [{"disable": "Lamp.Nothing"}]})"));
    EXPECT_EQ(bad.code, 1) << bad.output;
    EXPECT_NE(bad.output.find("disable Lamp.Nothing): no component \"Nothing\" on that object"), std::string::npos)
        << bad.output;
    EXPECT_NE(bad.output.find(": gave up at"), std::string::npos) << bad.output;
}

// A tap lands on the screen where the camera shows the object: the tile under it takes the touch,
// and a tap on a point where nothing lies touches nothing.
TEST(Walkthrough, ATapTouchesTheWorldWhereTheCameraShowsIt) {
    Project p;
    // The first tap moves the tile by 0.5 along x. Its box is 0.48 wide, so it then covers x from
    // 0.26 to 0.74, and the second tap at x 2 passes it by.
    auto file = p.write("tap.json", R"({"steps": [{"tap": "Board/Tile"},
      {"until": "Board/Tile.Transform.localPosition", "value": [0.5, 0, 0], "timeout": 0.5},
      {"tap": [2, 0, 0]}, {"wait": 0.2}]})");
    auto r = p.sim(file, "--seconds 10");
    ASSERT_EQ(r.code, 0) << r.output;
    size_t moves = 0;
    // Each comparison adds 0 or 1, so this counts the log lines with exactly that text. A second
    // one would mean that the tap beside the tile had moved it too.
    for (auto& e : p.trace("log")) moves += e["text"] == "Moving platta";
    EXPECT_EQ(moves, 1u) << "the tile, once";
    auto steps = p.trace("step");
    ASSERT_GE(steps.size(), 5u);
    // Entry 4 is the start of the third step; a tap on a point is named by its coordinates joined
    // with commas.
    EXPECT_EQ(steps[4]["step"], "tap 2,0,0");
}

TEST(Walkthrough, AFailedStepIsNamedInTheTraceAndTheExitCode) {
    Project p;
    // Every row is a valid file whose last step cannot succeed when played. "above" is strict, so
    // a volume of exactly 1 is not above 1, and a tag is text, so "below" never holds for it and
    // the step runs to its timeout. The point at z -8 lies behind the camera at z -5, so it has no
    // place on the screen.
    struct Row {
        const char* steps;
        const char* reason;
    } rows[] = {
        {R"([{"wait": 0.1}, {"press": "Canvas/Hidden"}])", "not shown"},
        {R"([{"until": "Lamp.AudioSource.volume", "value": 0.5, "timeout": 0.5}])", "timeout: the value is 1"},
        {R"([{"until": "Lamp.AudioSource.volume", "above": 1, "timeout": 0.5}])", "timeout: the value is 1"},
        {R"([{"until": "Lamp.tag", "below": 1, "timeout": 0.5}])", "timeout: the value is \"Untagged\""},
        {R"([{"look": "Nothing"}])", "no active object of that name"},
        {R"([{"drive": "Lamp"}])", "no active \"Player\""},
        {R"([{"tap": [0, 0, -8]}])", "not on the screen"},
        {R"([{"tap": "Nothing"}])", "no active object of that name"},
        {R"([{"call": "Lamp.AudioSource.nothing"}])", "the class has no such method"},
        {R"([{"call": "Lamp.Nothing.play"}])", "no such component on that object"},
        {R"([{"call": "Canvas/Nowhere.AudioSource.play"}])", "no object at that path"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.steps);
        // The rows hold just the list of steps; the object around it is added here.
        auto file = p.write("fail.json", std::string(R"({"steps": )") + row.steps + "}");
        auto r = p.sim(file);
        // Code 1 means the walkthrough was played and failed, so scripts can tell it from a file
        // that was refused, which gives 2.
        EXPECT_EQ(r.code, 1) << r.output;
        EXPECT_NE(r.output.find(row.reason), std::string::npos) << r.output;
        auto steps = p.trace("step");
        ASSERT_FALSE(steps.empty());
        // The failed step must be the last event of its kind: the run gives up there and starts no
        // further step.
        EXPECT_EQ(steps.back()["state"], "failed");
        EXPECT_NE(steps.back()["reason"].get<std::string>().find(row.reason), std::string::npos);
    }
}

TEST(Walkthrough, ABadFileIsNamedWithItsStepAndNothingRuns) {
    Project p;
    struct Row {
        const char* text;
        const char* message;
    } rows[] = {
        {"[1, 2", "not valid JSON (line 1)"},
        {"{\"steps\": [\n{\"wait\": 1},\n{\"wait\" 1}]}", "not valid JSON (line 3)"},
        {"[1, 2]", "not a walkthrough"},
        {R"({"steps": [{"enable": ""}]})", "step 1: \"enable\" needs an object or component path"},
        {R"({"steps": [{"until": "Lamp.tag", "value": 1, "above": 2}]})", "step 1: \"until\" needs one of"},
        {R"({"steps": [{"until": "Lamp.tag", "below": "far"}]})", "step 1: \"below\" needs a number"},
        {R"({"steps": []})", "needs \"steps\""},
        {R"({"steps": [{"wait": 1}], "extra": 1})", "unknown key \"extra\""},
        {R"({"settings": {"DiffData": "easy"}, "steps": [{"wait": 1}]})",
         "setting \"DiffData\" must be a whole number"},
        {R"({"seed": -1, "steps": [{"wait": 1}]})", "\"seed\""},
        {R"({"off": "HexlaParent", "steps": [{"wait": 1}]})", "\"off\""},
        {R"({"steps": [{"wait": 1}, {"wait": 1, "press": "A"}]})",
         "step 2: needs exactly one of drive, look, press, hold, wait, until, call, enable, disable, tap"},
        {R"({"steps": [{"drive": [1, 2]}]})", "step 1: \"drive\" needs an object name or a point"},
        {R"({"steps": [{"drive": [1, 2, 3], "before": 1}]})", "step 1: \"before\" needs a drive to an object"},
        {R"({"steps": [{"drive": "Lamp", "before": 0}]})", "step 1: \"before\" must be metres"},
        {R"({"steps": [{"hold": "A"}]})", "step 1: \"hold\" needs \"seconds\""},
        {R"({"steps": [{"tap": 3}]})", "step 1: \"tap\" needs an object name or a point"},
        {R"({"steps": [{"call": "Lamp.play"}]})", "step 1: \"call\" needs PATH.Component.method"},
        {R"({"steps": [{"call": "Lamp.AudioSource."}]})", "step 1: \"call\" needs PATH.Component.method"},
        {R"({"steps": [{"wait": -2}]})", "step 1: \"wait\" needs seconds"},
        {R"({"steps": [{"until": "world.nothing", "value": 1}]})", "step 1: --watch world.nothing"},
        {R"({"steps": [{"until": "Lamp"}]})", "step 1: \"until\" needs one of \"value\""},
        {R"({"steps": [{"wait": 1, "timeout": 0}]})", "step 1: \"timeout\""},
        {R"({"steps": [{"wait": 1, "then": 2}]})", "step 1: unknown key \"then\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // Without this, a trace left by an earlier row could be read as this row's, and the check
        // that no scene was loaded would say nothing about this run.
        fs::remove(p.dir / "trace.jsonl");
        auto file = p.write("bad.json", row.text);
        auto r = p.sim(file);
        EXPECT_EQ(r.code, 2) << r.output;
        // The full path followed by a colon must come before the fault, so that someone running
        // several walkthroughs knows which one to mend.
        EXPECT_NE(r.output.find(file.string() + ": "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(row.message), std::string::npos) << r.output;
        EXPECT_TRUE(p.trace("scene").empty()) << "nothing was loaded";
    }
    // Nothing was written under this name, so the file cannot even be opened; it is refused with
    // the same code as a faulty one.
    auto missing = p.sim(p.dir / "missing.json");
    EXPECT_EQ(missing.code, 2);
    EXPECT_NE(missing.output.find("missing.json: cannot be read"), std::string::npos) << missing.output;
    // The file is well formed, but the scene has no object at that path. That still counts as a
    // bad file, with code 2, and not as a failed step.
    auto off = p.sim(p.write("off.json", R"({"off": ["Nowhere.Thing"], "steps": [{"wait": 1}]})"));
    EXPECT_EQ(off.code, 2);
    EXPECT_NE(off.output.find("\"off\" Nowhere.Thing: no object at that path"), std::string::npos) << off.output;
}

// An until waits for the watched value to be one of a list; a list without it times out, and a
// list that is empty or not a list is refused before anything runs.
TEST(Walkthrough, AnUntilWaitsForTheValueToBeOneOfAList) {
    Project p;
    // The lamp is off here, yet the volume of its AudioSource can still be watched and matches the
    // 1 in the list. Numbers and text both work as entries.
    auto file = p.write("among.json", R"({"off": ["Lamp"],
      "steps": [{"until": "world.scene", "among": ["Other", "Small"], "timeout": 0.1},
                {"until": "Lamp.AudioSource.volume", "among": [0.5, 1], "timeout": 0.1}]})");
    auto r = p.sim(file, "--seconds 10");
    ASSERT_EQ(r.code, 0) << r.output;
    auto steps = p.trace("step");
    ASSERT_EQ(steps.size(), 4u);
    // The list is shown as compact JSON, without spaces after the commas.
    EXPECT_EQ(steps[0]["step"], "until world.scene is one of [\"Other\",\"Small\"]");

    auto missing = p.sim(
        p.write("among-fail.json", R"({"steps": [{"until": "world.scene", "among": ["Menu"], "timeout": 0.3}]})"));
    // The list itself is valid and only lacks the current scene, so the step is played, times out
    // and gives code 1. The faulty lists below are refused with 2.
    EXPECT_EQ(missing.code, 1) << missing.output;
    EXPECT_NE(missing.output.find("timeout: the value is \"Small\""), std::string::npos) << missing.output;
    for (const char* bad :
         {R"({"steps": [{"until": "Lamp", "among": []}]})", R"({"steps": [{"until": "Lamp", "among": "Lamp"}]})"}) {
        SCOPED_TRACE(bad);
        auto refused = p.sim(p.write("among-bad.json", bad));
        EXPECT_EQ(refused.code, 2) << refused.output;
        EXPECT_NE(refused.output.find("step 1: \"among\" needs a list"), std::string::npos) << refused.output;
    }
    // "among" belongs to an until; on another kind of step it is refused as an unknown key and not
    // passed over in silence.
    auto onWait = p.sim(p.write("among-wait.json", R"({"steps": [{"wait": 1, "among": [1]}]})"));
    EXPECT_EQ(onWait.code, 2);
    EXPECT_NE(onWait.output.find("step 1: unknown key \"among\""), std::string::npos) << onWait.output;
}

}  // namespace
