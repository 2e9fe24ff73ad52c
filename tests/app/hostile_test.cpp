// Hostile input to the runner and the loader: numbers out of range, paths that are not files,
// scene names that are paths, lines nested ten thousand deep, values no simulation can hold.
// Each gives a message naming what was wrong (exit 2), or the run goes on from safe defaults;
// none crashes, hangs or runs out of memory.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/run_command.h"

namespace fs = std::filesystem;

namespace {

using Result = testing_support::CommandResult;
// Every run is bounded in time: a read that blocks shows as a failure, not a stuck suite.
Result run(const std::string& args) { return testing_support::runFivedays(args, "timeout 300 "); }

struct Project {
    fs::path dir;
    explicit Project(const std::string& tag) {
        dir = fs::temp_directory_path() / ("fivedays-hostile-" + std::to_string(::getpid()) + "-" + tag);
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes" / "Room");
        project(R"({"layers": ["Default"], "scenes": ["Room"]})");
        scene(R"({"objects": [{"name": "A"}]})");
    }
    ~Project() { fs::remove_all(dir); }
    void project(const std::string& text) const { std::ofstream(dir / "project.json") << text; }
    void scene(const std::string& text) const { std::ofstream(dir / "scenes" / "Room" / "a.json") << text; }
    fs::path file(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    std::string args() const {
        return "--scene Room --assets " + dir.string() + " --settings " + (dir / "settings.json").string();
    }
};

std::string nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

}  // namespace

TEST(Hostile, TheRunnerNamesEveryBadArgumentAndFile) {
    Project p("runner");
    fs::create_directories(p.dir / "folder");
    auto fifo = p.dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    auto deep = p.file(
        "deep.jsonl", R"({"time": 0, "action": "axis", "name": "Vertical", "value": 1, "x": )" + nested(10000) + "}\n");
    auto drag = p.file("drag.jsonl", R"({"time": 0, "action": "touch_down", "finger": 0, "x": 3.4e38, "y": 10}
{"time": 0.1, "action": "touch_move", "finger": 0, "x": -3.4e38, "y": 10}
)");
    auto wide = p.file("wide.jsonl", R"({"time": 0, "action": "touch_down", "x": 18446744073709551615, "y": 10})");
    auto look = p.file("look.jsonl", R"({"time": 0, "action": "mouse_move", "dx": 3e38, "dy": 0})");
    // Found by the fuzzer: the second "action" counts, and app_pause asks nothing of "x".
    auto walk = p.file("walk.json", R"({"steps": [{"wait": 1}], "comment": )" + nested(1000) + "}");
    auto broken = p.file("broken.jsonl", "{\"time\": 0, \"action\": \"back\"}\n{\"time\": 1, \"action\": \"back\"\n");
    auto list = p.file("list.jsonl", "[1, 2]\n");
    auto brokenWalk = p.file("broken-walk.json", "{\"steps\": [\n  {\"wait\": 1},\n  {\"wait\": }\n]}\n");
    auto word = p.file(
        "word.jsonl", R"({"time": 0.2, "action": "touch_up", "x": "Vertical", "action": "app_pause", "paused": true})");
    struct Case {
        std::string args, message;
    } cases[] = {
        {"--seconds 1e300", "--seconds needs a number of seconds"},
        {"--dt 1e-300", "--dt needs a frame time"},
        {"--frames 1e300", "--frames needs a whole number"},
        {"--frames -1", "--frames needs a whole number"},
        {"--seed 1e30", "--seed needs a whole number"},
        {"--seed -1", "--seed needs a whole number"},
        {"--seconds 1e9 --dt 1e-6", "--seconds over --dt makes more than 1099511627776 frames"},
        {"--scene ../..", "\"../..\": not a scene name"},
        {"--scene ..", "\"..\": not a scene name"},
        {"--scene Room/../Room", "\"Room/../Room\": not a scene name"},
        {"--scene /tmp", "\"/tmp\": not a scene name"},
        {"--input " + (p.dir / "folder").string(), "folder: is a folder, not a file"},
        {"--input /dev/zero", "/dev/zero: is a device, not a regular file"},
        {"--input " + fifo.string(), "fifo: is a pipe, not a regular file"},
        {"--input " + deep.string(), "deep.jsonl: line 1: nested too deep"},
        {"--input " + drag.string(), "drag.jsonl: line 1: \"x\" is beyond any screen"},
        {"--input " + wide.string(), "wide.jsonl: line 1: \"x\" is beyond any screen"},
        {"--input " + look.string(), "look.jsonl: line 1: \"dx\" is beyond any screen"},
        {"--input " + word.string(), "word.jsonl: line 1: \"x\" must be a number"},
        {"--ads /dev/zero", "/dev/zero: is a device, not a regular file"},
        {"--ads " + fifo.string(), "fifo: is a pipe, not a regular file"},
        // A walkthrough is read as every file from outside: a pipe with no writer is not waited
        // on, a device not read for ever.
        {"--walkthrough " + fifo.string(), "fifo: is a pipe, not a regular file"},
        {"--walkthrough /dev/zero", "/dev/zero: is a device, not a regular file"},
        {"--walkthrough " + (p.dir / "folder").string(), "folder: is a folder, not a file"},
        {"--walkthrough " + walk.string(), "walk.json: nested too deep"},
        // Each says what is wrong with it.
        {"--input " + broken.string(), "broken.jsonl: line 2: not valid JSON"},
        {"--input " + list.string(), "list.jsonl: line 1: not a JSON object"},
        {"--walkthrough " + brokenWalk.string(), "broken-walk.json: not valid JSON (line 3)"},
        {"--drive-to 1,2", "--drive-to 1,2: not a point"},
        {"--drive-to nan,nan,nan", "--drive-to nan,nan,nan: not a point"},
        {"--drive-to 1,2,3,4", "--drive-to 1,2,3,4: not a point"},
    };
    for (auto& c : cases) {
        // The scene named last wins, so a bad --scene replaces the good one.
        bool length = c.args.find("--seconds") != std::string::npos || c.args.find("--frames") != std::string::npos;
        Result r = run("sim " + p.args() + (length ? " " : " --frames 2 ") + c.args);
        EXPECT_EQ(r.code, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
    }
}

// The plan command reads a trace given to it like any other file from outside.
TEST(Hostile, APlanRefusesATraceThatIsNoFile) {
    Project p("plan");
    auto fifo = p.dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (std::string trace : {std::string("/dev/zero"), fifo.string(), p.dir.string()}) {
        Result r = run("plan --scene Room --assets " + p.dir.string() + " --out " + (p.dir / "plan.png").string() +
                       " --trace " + trace);
        EXPECT_EQ(r.code, 2) << trace << "\n" << r.output;
        EXPECT_NE(r.output.find(trace + ": is a"), std::string::npos) << r.output;
    }
}

// A settings path that is no file: the run starts from defaults, says so, and keeps its changes
// in memory; it neither hangs on a pipe nor reads a device for ever.
TEST(Hostile, ASettingsPathThatIsNoFileStartsFromDefaults) {
    Project p("settings");
    auto fifo = p.dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    for (std::string settings : {std::string("/dev/zero"), fifo.string()}) {
        auto trace = p.dir / "trace.jsonl";
        Result r = run("sim --scene Room --frames 2 --assets " + p.dir.string() + " --settings " + settings +
                       " --trace " + trace.string());
        ASSERT_EQ(r.code, 0) << settings << "\n" << r.output;
        EXPECT_NE(r.output.find(settings + ": is a"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("kept in memory only"), std::string::npos) << r.output;
    }
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
}

// Scene values the physics cannot simulate are refused by the loader, by file, object and field.
TEST(Hostile, TheLoaderRefusesValuesNoSimulationCanHold) {
    Project p("loader");
    struct Case {
        std::string components, message;
    } cases[] = {
        {R"([{"type": "CharacterController", "height": 3e38}])",
         "a.json: A: CharacterController.height: 3e+38 is out of range (0 to 10000)"},
        {R"([{"type": "CharacterController", "radius": -1}])",
         "a.json: A: CharacterController.radius: -1 is out of range (0 to 10000)"},
        {R"([{"type": "BoxCollider", "size": [1, 20000, 1]}])",
         "a.json: A: BoxCollider.size: 20000 is out of range (0 to 10000)"},
        {R"([{"type": "CapsuleCollider", "height": 1e30}])",
         "a.json: A: CapsuleCollider.height: 1e+30 is out of range"},
        {R"([{"type": "MeshCollider", "vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 3e38]]}])",
         "a.json: A: MeshCollider.vertices: 3e+38 is out of range"},
        {R"([{"type": "Rigidbody", "velocity": [0, -1e20, 0]}])",
         "a.json: A: Rigidbody.velocity: -1e+20 is out of range"},
        {R"([{"type": "CharacterController", "height": 1e39}])",
         "a.json: A: CharacterController.height: 1e+39 is out of range"},
    };
    for (auto& c : cases) {
        p.scene(R"({"objects": [{"name": "A", "components": )" + c.components + "}]}");
        Result r = run("sim " + p.args() + " --frames 2");
        EXPECT_EQ(r.code, 2) << c.components << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.components << "\n" << r.output;
    }
    p.scene(R"({"objects": [{"name": "A", "position": [1e30, 0, 0]}]})");
    Result r = run("sim " + p.args() + " --frames 2");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("a.json: A: position: [1e+30,0,0] is out of range"), std::string::npos) << r.output;
    p.scene(R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider", "size": )" + nested(10000) + "}]}]}");
    r = run("sim " + p.args() + " --frames 2");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.output.find("a.json: nested too deep"), std::string::npos) << r.output;

    // Gravity the physics cannot take is reported and the default kept; the run goes on.
    p.scene(R"({"objects": [{"name": "A"}]})");
    p.project(R"({"layers": ["Default"], "scenes": ["Room"], "physics": {"gravity": [0, -3e38, 0]}})");
    auto trace = p.dir / "trace.jsonl";
    r = run("sim " + p.args() + " --frames 2 --trace " + trace.string());
    ASSERT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("physics.gravity: [0,-3e+38,0] is over 100 m/s"), std::string::npos) << r.output;
}

// A point no floor is near, as a drive's goal: the house's navigation gives the way to the nearest
// point of the house (or none), and the drive gives up there; the run ends in order, saying so.
TEST(Hostile, ADriveToAPointFarBeyondTheHouseGivesUpInOrder) {
    fs::path settings = fs::temp_directory_path() / ("fivedays-hostile-drive-" + std::to_string(::getpid()) + ".json");
    Result r =
        run("sim --scene Scene --seconds 40 --dt 0.1 --awake --drive-to 1e30,0,1e30 --settings " + settings.string());
    fs::remove(settings);
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("drive to 1e30,0,1e30: gave up"), std::string::npos) << r.output;
}

// A trace that cannot be written (a full disk) ends the run with a message and a non-zero exit,
// not a run that says it went well with a trace cut short.
TEST(Hostile, ATraceThatCannotBeWrittenEndsTheRunWithAnError) {
    Project p("full");
    Result r = run("sim " + p.args() + " --frames 100000 --watch world.timeScale --trace /dev/full");
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("/dev/full: the trace could not be written (No space left on device)"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("trace /dev/full: not written whole"), std::string::npos) << r.output;
}

// An entry of a scene folder named *.json that is no file is an error naming it, as a file that
// cannot be read is: the scene is not loaded without it.
TEST(Hostile, ASceneFileThatIsAPipeOrAFolderIsAnErrorNamingIt) {
    Project p("scenefolder");
    auto fifo = p.dir / "scenes" / "Room" / "b.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directories(p.dir / "scenes" / "Room" / "c.json");
    Result r = run("sim " + p.args() + " --frames 2");
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("b.json: is a pipe, not a regular file"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("c.json: is a folder, not a file"), std::string::npos) << r.output;
}
