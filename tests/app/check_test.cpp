// The wiring check: a small bad scene fails it with every fault named, a rejected load gives only
// what the loader rejected, the clips a class declares are asked of the objects its fields name,
// the stand-in classes are listed while they are marked, and the house passes.

#include "app/check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/runtime.h"
#include "engine/anim/animation_clip.h"
#include "support/run_command.h"
#include "support/test_world.h"

namespace fs = std::filesystem;

namespace checked {

// Plays clips by name on the object it names and on each of a list's.
class Walker : public engine::Component {
public:
    engine::Ref<engine::GameObject> body;
    std::vector<engine::Ref<engine::GameObject>> doors;
    static void describe(engine::ClassInfo<Walker>& c) {
        FIELD(c, body).plays({"Walk", "idle"});
        FIELD(c, doors).plays({"Open"});
    }
};

class Waiting : public engine::Component {};

}  // namespace checked

namespace {

struct Project {
    fs::path dir;
    std::string name;
    explicit Project(std::string sceneName = "Small") : name(std::move(sceneName)) {
        dir = fs::temp_directory_path() / ("fivedays-check-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes" / name);
        fs::create_directories(dir / "clips");
        std::ofstream(dir / "project.json") << R"({"layers": ["Default"], "scenes": [")" << name << R"("]})";
        std::ofstream(dir / "clips" / "bob.json") << R"({"clips": [{"name": "HeadBobAnimation", "length": 0.8}]})";
    }
    ~Project() { fs::remove_all(dir); }
    void scene(const std::string& text) { std::ofstream(dir / "scenes" / name / "a.json") << text; }
    testing_support::CommandResult check(const std::string& more = "") {
        return testing_support::runFivedays("check --scene " + name + " --assets " + dir.string() + more);
    }
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace

TEST(Check, ASmallSceneWithAnEmptyReferenceAndAMissingClipFails) {
    Project p;
    // The stick's head-bob holder is left empty; the footsteps' bob object lacks the day-2 and
    // day-3 clips and the hurt clip they play by name.
    p.scene(R"({"objects": [
      {"name": "HUD", "components": [{"type": "InputController"}]},
      {"name": "Cam", "components": [{"type": "Animation", "clips": ["HeadBobAnimation"]},
        {"type": "Footsteps", "headBob": "Cam", "footstepConcrete": [], "footstepConcreteSticky": [],
         "footstepGrus": [], "footstepWater": []}]}]})");
    auto r = p.check();
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("HUD: InputController.footstepScriptHolder: no Footsteps set"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("Cam: Footsteps.headBob: \"Cam\" has no clip \"playerHurt\""), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("has no clip \"HeadBobAnimation2\""), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("no clip \"HeadBobAnimation\""), std::string::npos) << r.output;  // that one it has
    EXPECT_NE(r.output.find("wiring faults"), std::string::npos);

    // Wired, the same scene passes; a scene with no list of needed classes needs none.
    p.scene(R"({"objects": [
      {"name": "HUD", "components": [{"type": "InputController", "footstepScriptHolder": "Cam"}]},
      {"name": "Cam", "components": [{"type": "Animation", "clips": ["HeadBobAnimation"]},
        {"type": "Footsteps", "footstepConcrete": [], "footstepConcreteSticky": [],
         "footstepGrus": [], "footstepWater": []}]}]})");
    r = p.check();
    EXPECT_NE(r.code, 0) << r.output;  // the head-bob holder of the footsteps is needed too
    EXPECT_NE(r.output.find("Cam: Footsteps.headBob: no GameObject set"), std::string::npos) << r.output;
}

TEST(Check, AnEmptyReferenceNamesTheClassAsTheSceneKnowsIt) {
    // The exit door's use ray is the class "openDoors" in C++'s UseRay; the day's Hexla and her
    // eye are typed by the verbs they offer, which her classes implement.
    Project p;
    p.scene(R"({"objects": [{"name": "GC", "components": [{"type": "CheckExitDoor"}, {"type": "startNewDay"}]}]})");
    auto r = p.check();
    EXPECT_EQ(r.code, 1);
    for (const char* line :
         {"GC: CheckExitDoor.dooropener: no openDoors set", "GC: CheckExitDoor.seeHolder: no PickUp set",
          "GC: startNewDay.Hexla: no EnemyAIHexla set", "GC: startNewDay.HexlaEye: no EnemyEye set"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
}

TEST(Check, ARejectedLoadGivesWhatTheLoaderRejectedAndNothingMore) {
    // Named "Scene", the scene is held to the house's list of needed classes, none of which it
    // holds: only the mistyped path is worth a line.
    Project p("Scene");
    p.scene(
        R"({"objects": [{"name": "A", "components": [{"type": "InputController", "footstepScriptHolder": "Nowhere"}]}]})");
    auto r = p.check();
    EXPECT_EQ(r.code, 1);
    auto lines = linesOf(r.output);
    ASSERT_EQ(lines.size(), 2u) << r.output;
    EXPECT_NE(lines[0].find("A: InputController.footstepScriptHolder: no object \"Nowhere\""), std::string::npos)
        << r.output;
    EXPECT_EQ(lines[1], "fivedays check: scene Scene was rejected by the loader (1 fault)");
    // Without the scene, its stand-ins cannot be listed: a bad file.
    EXPECT_EQ(p.check(" --stand-ins").code, 2);

    EXPECT_EQ(testing_support::runFivedays("check").code, 2);
    EXPECT_EQ(testing_support::runFivedays("check --scene").code, 2);
    auto help = testing_support::runFivedays("check --help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.output.find("fivedays check --scene NAME"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("--stand-ins"), std::string::npos) << help.output;
}

TEST(Check, TheHouseWithOneMistypedPathGivesThatFaultInAHandfulOfLines) {
    fs::path dir = fs::temp_directory_path() / ("fivedays-check-house-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(app::defaultAssetsDir(), dir, fs::copy_options::recursive);
    // The first reference to the look pad in the house's files, mistyped.
    const std::string from = "\"HUD/lookPad\"", to = "\"HUD/lookPadd\"";
    bool mistyped = false;
    for (auto& e : fs::recursive_directory_iterator(dir / "scenes" / "Scene")) {
        if (mistyped || e.path().extension() != ".json") continue;
        std::stringstream text;
        text << std::ifstream(e.path()).rdbuf();
        std::string s = text.str();
        if (size_t at = s.find(from); at != std::string::npos) {
            std::ofstream(e.path(), std::ios::trunc) << s.replace(at, from.size(), to);
            mistyped = true;
        }
    }
    ASSERT_TRUE(mistyped) << "the house no longer names " << from;
    auto r = testing_support::runFivedays("check --scene Scene --assets " + dir.string());
    fs::remove_all(dir);
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("no object \"HUD/lookPadd\""), std::string::npos) << r.output;
    EXPECT_LE(linesOf(r.output).size(), 5u) << r.output;
}

TEST(Check, AClipAClassDeclaresIsNamedWithClassFieldAndClipWhereTheObjectLacksIt) {
    testing_support::TestWorld t(false);
    t.registry.add<checked::Walker>();
    for (const char* name : {"Walk", "Open"}) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = 1;
        t.assets.put<engine::AnimationClip>(name, clip);
    }
    auto errors = t.load(R"({"objects": [
        {"name": "Body", "components": [{"type": "Animation", "clips": ["Walk"]}]},
        {"name": "Door1", "components": [{"type": "Animation", "clips": ["Open"]}]},
        {"name": "Door2"},
        {"name": "Hexla", "components": [{"type": "Walker", "body": "Body", "doors": ["Door1", "Door2"]}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(app::wiringFaults(*t.world, "Small"),
              (std::vector<std::string>{"Hexla: Walker.body: \"Body\" has no clip \"idle\"",
                                        "Hexla: Walker.doors: \"Door2\" has no clip \"Open\""}));
}

TEST(Check, StandInsAreListedWhileMarkedAndNotOnceUnmarked) {
    for (bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "marked" : "unmarked");
        engine::Registry r;
        auto& waiting = r.add<checked::Waiting>();
        r.add<checked::Walker>();
        if (marked) waiting.standIn("the hiding places");
        EXPECT_EQ(app::standIns(r), marked ? std::vector<std::string>{"Waiting: waits for the hiding places"}
                                           : std::vector<std::string>{});

        // With a scene, those its objects and templates hold, and which objects.
        testing_support::TestWorld t(false);
        auto& held = t.registry.add<checked::Waiting>();
        if (marked) held.standIn("the hiding places");
        auto errors = t.load(R"({"templates": [{"name": "Spare", "components": [{"type": "Waiting"}]}],
          "objects": [
            {"name": "Bed1", "components": [{"type": "Waiting"}, {"type": "Waiting"}]},
            {"name": "Bed2", "children": [{"name": "Button", "components": [{"type": "Waiting"}]}]}]})");
        ASSERT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(app::standIns(t.registry, t.world.get()),
                  marked
                      ? std::vector<std::string>{"Waiting: waits for the hiding places: on Bed1, Bed2/Button, @Spare"}
                      : std::vector<std::string>{});
    }

    // The program lists one a line, exit code 1 for a list and 0 for none.
    auto all = testing_support::runFivedays("check --stand-ins");
    auto lines = linesOf(all.output);
    EXPECT_EQ(all.code, lines.empty() ? 0 : 1) << all.output;
    for (const std::string& l : lines) EXPECT_NE(l.find(": waits for "), std::string::npos) << l;
    Project p;
    p.scene(R"({"objects": [{"name": "Cam", "components": [{"type": "Animation"}]}]})");
    auto none = p.check(" --stand-ins");
    EXPECT_EQ(none.code, 0) << none.output;
    EXPECT_EQ(none.output, "");
}

TEST(Check, TheHouseHoldsNoStandIn) {
    // Every behaviour of the house is built: nothing is listed, and the exit code is 0.
    auto r = testing_support::runFivedays("check --stand-ins --scene Scene");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_EQ(r.output, "");
}

TEST(Check, TheHousePasses) {
    auto r = testing_support::runFivedays("check --scene Scene");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("the wiring is complete"), std::string::npos) << r.output;
}
