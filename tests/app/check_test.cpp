// The wiring check as a program: a small bad scene fails it with every fault named; the house
// passes it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/run_command.h"

namespace fs = std::filesystem;

namespace {

struct Project {
    fs::path dir;
    Project() {
        dir = fs::temp_directory_path() / ("fivedays-check-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "scenes" / "Small");
        fs::create_directories(dir / "clips");
        std::ofstream(dir / "project.json") << R"({"layers": ["Default"], "scenes": ["Small"]})";
        std::ofstream(dir / "clips" / "bob.json") << R"({"clips": [{"name": "HeadBobAnimation", "length": 0.8}]})";
    }
    ~Project() { fs::remove_all(dir); }
    void scene(const std::string& text) { std::ofstream(dir / "scenes" / "Small" / "a.json") << text; }
    testing_support::CommandResult check() {
        return testing_support::runFivedays("check --scene Small --assets " + dir.string());
    }
};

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

TEST(Check, TheLoaderRejectionsAndBadArgumentsAreNamed) {
    Project p;
    p.scene(
        R"({"objects": [{"name": "A", "components": [{"type": "InputController", "footstepScriptHolder": "Nowhere"}]}]})");
    auto r = p.check();
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.output.find("no object \"Nowhere\""), std::string::npos) << r.output;
    EXPECT_EQ(testing_support::runFivedays("check").code, 2);
    EXPECT_EQ(testing_support::runFivedays("check --scene").code, 2);
    auto help = testing_support::runFivedays("check --help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.output.find("fivedays check --scene NAME"), std::string::npos) << help.output;
}

TEST(Check, TheHousePasses) {
    auto r = testing_support::runFivedays("check --scene Scene");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("the wiring is complete"), std::string::npos) << r.output;
}
