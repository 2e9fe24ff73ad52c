// The set pieces met in the house as shipped, played from their walkthroughs: the scare props on
// the ground floor, each acting as the player walks into it, and the screw plate in the cellar,
// whose screws go 0.8 s after the screwdriver turns them, with Hexla held off; the guillotine in
// the cellar, whose blow brings her down to its marker.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace fs = std::filesystem;

namespace {

// Plays the walkthrough; its trace, every step of which must be done and none failed.
std::vector<nlohmann::json> play(const char* name) {
    fs::path dir =
        fs::path(::testing::TempDir()) / (std::string("walkthrough-") + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path file = fs::path(FIVEDAYS_ASSETS_DIR) / "walkthroughs" / name;
    auto r =
        testing_support::runFivedays("sim --scene Scene --walkthrough " + file.string() + " --settings " +
                                     (dir / "settings.json").string() + " --trace " + (dir / "trace.jsonl").string());
    EXPECT_EQ(r.code, 0) << r.output;
    std::vector<nlohmann::json> trace;
    std::ifstream in(dir / "trace.jsonl");
    std::string line;
    while (std::getline(in, line)) {
        trace.push_back(nlohmann::json::parse(line));
        EXPECT_NE(trace.back().value("state", ""), "failed") << line;
    }
    return trace;
}

// Each time a watched field took each value: "path=value" to the times.
std::map<std::string, std::vector<double>> changes(const std::vector<nlohmann::json>& trace) {
    std::map<std::string, std::vector<double>> out;
    for (auto& e : trace) {
        if (e["kind"] == "watch") out[e["path"].get<std::string>() + "=" + e["value"].dump()].push_back(e["time"]);
        if (e["kind"] == "active")
            out[e["object"].get<std::string>() + ".active=" + e["active"].dump()].push_back(e["time"]);
    }
    return out;
}

size_t soundStarts(const std::vector<nlohmann::json>& trace, const char* clip) {
    size_t n = 0;
    for (auto& e : trace) n += e["kind"] == "sound" && e["event"] == "start" && e["clip"] == clip;
    return n;
}

}  // namespace

TEST(SetPieceWalkthroughs, EachScarePropActsAsThePlayerWalksIntoIt) {
    auto trace = play("scare_props.json");
    auto at = changes(trace);
    const std::string mannequin = "Scares/Mannequin.manikinMove.startStopMoving";
    ASSERT_GE(at[mannequin + "=true"].size(), 1u) << "the mannequin never turned";
    ASSERT_GE(at[mannequin + "=false"].size(), 2u);
    EXPECT_NEAR(at[mannequin + "=false"][1] - at[mannequin + "=true"][0], 5.0, 0.05) << "it watches for 5 s";
    EXPECT_EQ(soundStarts(trace, "manakinLook"), 1u) << "its creak sounds the first time only";

    EXPECT_EQ(at["Scares/SkullTrigger.skullTrigger.skullFallen=true"].size(), 1u) << "the skull drops once";

    // The wind loops from each entry into its zone to the leave that follows.
    const std::string loop = "Scares/SkibidiTrigger.SkibidiTrigger.isPlaying";
    auto& on = at[loop + "=true"];
    auto& off = at[loop + "=false"];
    ASSERT_GE(on.size(), 1u);
    ASSERT_EQ(off.size(), on.size() + 1) << "off at first, and off again after each entry";
    for (size_t k = 0; k < on.size(); ++k) EXPECT_LT(on[k], off[k + 1]);
    EXPECT_EQ(soundStarts(trace, "atticWind"), on.size());
}

TEST(SetPieceWalkthroughs, TheScrewdriverTurnsOutBothScrewsAndThePlateIsLetGo) {
    auto at = changes(play("screw_plates.json"));
    const std::string plate = "Targets/ScrewPlate.skruvplatta.";
    for (const char* key : {"skruv1", "skruv2", "skruvBorta"}) ASSERT_EQ(at[plate + key + "=true"].size(), 1u) << key;
    double one = at[plate + "skruv1=true"][0], two = at[plate + "skruv2=true"][0];
    ASSERT_EQ(at["Targets/Screw1.active=false"].size(), 1u);
    ASSERT_EQ(at["Targets/Screw2.active=false"].size(), 1u);
    EXPECT_NEAR(at["Targets/Screw1.active=false"][0] - one, 0.8, 0.05);
    EXPECT_NEAR(at["Targets/Screw2.active=false"][0] - two, 0.8, 0.05);
    EXPECT_LT(one, two);
    EXPECT_NEAR(at[plate + "skruvBorta=true"][0], two, 0.05) << "released once the last is out";
}

TEST(SetPieceWalkthroughs, TheGuillotinesBlowBringsHexlaToItsMarker) {
    auto at = changes(play("guillotine.json"));
    const std::string ai = "HexlaParent.EnemyAIHexla.";
    ASSERT_EQ(at["Targets/GiljoLever.tag=\"Untagged\""].size(), 1u) << "the lever was pulled once";
    ASSERT_EQ(at[ai + "hexlaHearObject=true"].size(), 1u);
    double blow = at[ai + "hexlaHearObject=true"][0];
    EXPECT_LT(blow - at["Targets/GiljoLever.tag=\"Untagged\""][0], 0.5) << "the blade falls through the trigger";
    ASSERT_EQ(at[ai + "target=\"TempNavObjects(Clone)\""].size(), 1u) << "she makes for the marker";
    EXPECT_NEAR(at[ai + "target=\"TempNavObjects(Clone)\""][0], blow, 0.1);
    ASSERT_EQ(at["Targets/GiljoLever.tag=\"giljotinspak\""].size(), 2u);
    EXPECT_NEAR(at["Targets/GiljoLever.tag=\"giljotinspak\""][1] - blow, 1.6, 0.05) << "the lever is ready again";
    ASSERT_EQ(at[ai + "HexlaSearching=true"].size(), 1u) << "she reached the marker";
    EXPECT_GT(at[ai + "HexlaSearching=true"][0], blow);
}
