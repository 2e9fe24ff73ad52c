// The screw plate in the cellar, played from its walkthrough in the house as shipped, with Hexla
// held off: each screw goes 0.8 s after the screwdriver turns it, and the plate is let go as the
// last one comes out.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/run_command.h"

namespace fs = std::filesystem;

TEST(ScrewPlateWalkthrough, TheScrewdriverTurnsOutBothScrewsAndThePlateIsLetGo) {
    fs::path dir = fs::path(::testing::TempDir()) / "walkthrough-screw-plates";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path file = fs::path(FIVEDAYS_ASSETS_DIR) / "walkthroughs" / "screw_plates.json";
    auto r =
        testing_support::runFivedays("sim --scene Scene --walkthrough " + file.string() + " --settings " +
                                     (dir / "settings.json").string() + " --trace " + (dir / "trace.jsonl").string());
    ASSERT_EQ(r.code, 0) << r.output;

    std::map<std::string, double> at;  // when a watched field turned true, or an object went
    std::ifstream in(dir / "trace.jsonl");
    std::string line;
    while (std::getline(in, line)) {
        auto e = nlohmann::json::parse(line);
        EXPECT_NE(e.value("state", ""), "failed") << line;
        if (e["kind"] == "watch" && e["value"] == true) at[e["path"].get<std::string>()] = e["time"];
        if (e["kind"] == "active" && e["active"] == false) at[e["object"].get<std::string>()] = e["time"];
    }
    const std::string plate = "Targets/ScrewPlate.skruvplatta.";
    for (const char* key : {"skruv1", "skruv2", "skruvBorta"}) ASSERT_TRUE(at.count(plate + key)) << key;
    ASSERT_TRUE(at.count("Targets/Screw1") && at.count("Targets/Screw2")) << "both screws gone";
    EXPECT_NEAR(at["Targets/Screw1"] - at[plate + "skruv1"], 0.8, 0.05);
    EXPECT_NEAR(at["Targets/Screw2"] - at[plate + "skruv2"], 0.8, 0.05);
    EXPECT_LT(at[plate + "skruv1"], at[plate + "skruv2"]);
    EXPECT_NEAR(at[plate + "skruvBorta"], at[plate + "skruv2"], 0.05) << "released once the last is out";
}
