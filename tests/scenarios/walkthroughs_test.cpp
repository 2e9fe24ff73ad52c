// Whole games won in the house as shipped, played from the walkthroughs kept in the project by
// `fivedays sim --walkthrough`, with Hexla held off: the trace shows every step begun and done,
// the locks as they open, the door, the ending scene and the way back to the menu; by the car,
// every part fitted before the engine starts, the drives and the cracks in the wall, the ending
// and the menu.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "support/walkthrough_play.h"

namespace fs = std::filesystem;

using testing_support::fileOf;
using testing_support::play;
using testing_support::Played;
using testing_support::playedThrough;
using testing_support::readTrace;
using testing_support::shipped;

namespace {

TEST(Walkthroughs, EachFrontDoorWalkthroughWinsAWholeGameWithTheLocksOfItsDifficulty) {
    struct Row {
        const char* file;
        std::vector<const char*> locks;
    } rows[] = {
        {"front_door_easy.json", {"lampa1ok", "lampa2ok", "planka1Bort", "planka2Bort", "hangLockBort"}},
        {"front_door_normal.json",
         {"lampa1ok", "lampa2ok", "planka1Bort", "planka2Bort", "hangLockBort", "DpadlockBort"}},
        {"front_door_extreme.json",
         {"lampa1ok", "lampa2ok", "planka1Bort", "planka2Bort", "hangLockBort", "DpadlockBort", "batteryLockOk",
          "extremeLockOk"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        Played r = play(shipped(row.file), row.file);
        ASSERT_TRUE(playedThrough(r, row.file));

        // Each lock of the difficulty turned open before the door did; then the ending and the menu.
        double doorAt = -1, endAt = -1, menuAt = -1;
        std::map<std::string, double> openedAt;
        for (auto& e : r.trace) {
            if (e["kind"] == "watch" && e["value"] == true) {
                std::string path = e["path"];
                openedAt[path.substr(path.rfind('.') + 1)] = e["time"];
            }
            if (e["kind"] == "sound" && e["event"] == "start" && e["clip"] == "exitDoorOpen") doorAt = e["time"];
            if (e["kind"] == "scene" && e["name"] == "EndScene") endAt = e["time"];
            if (e["kind"] == "scene" && e["name"] == "Menu") menuAt = e["time"];
        }
        for (const char* lock : row.locks) {
            ASSERT_TRUE(openedAt.count(lock)) << lock << " never opened";
            EXPECT_LT(openedAt[lock], doorAt) << lock;
        }
        ASSERT_GT(doorAt, 0) << "the door opened";
        EXPECT_NEAR(endAt - doorAt, 5.0, 0.05);
        EXPECT_NEAR(menuAt - endAt, 17.0, 0.05) << "the plain ending";
    }
}

// The car walkthrough: each part fitted, the tank filled and the key in hand before the start,
// the get-in button shown by the car, then the engine: its starter, the running sound 0.6 s
// later, and the reverse button that the first start offers. Then back and forth three times,
// two cracks and the break, the caption and the menu.
TEST(Walkthroughs, TheCarWalkthroughRepairsTheCarAndDrivesOutThroughTheWallToTheMenu) {
    Played r = play(shipped("car.json"), "car");
    ASSERT_TRUE(playedThrough(r, "car.json"));

    const std::string car = "GameController.checkTheCar.";
    std::map<std::string, double> at;  // when a watched field or object first turned true
    double screwsAt[7] = {-1, -1, -1, -1, -1, -1, -1};
    bool buttonShown = false;  // the get-in button, as the player passes the car and stands by it
    double gotInAt = -1;
    for (auto& e : r.trace) {
        if (e["kind"] == "watch") {
            std::string path = e["path"];
            if (path == car + "topplocksskruvar" && e["value"].is_number())  // null once the house is gone
                screwsAt[static_cast<int>(e["value"].get<double>())] = e["time"];
            if (e["value"] == true && !at.count(path)) at[path] = e["time"];
        }
        if (e["kind"] == "active" && e["object"] == "HUD/CarButton" && gotInAt < 0) buttonShown = e["active"];
        if (e["kind"] == "active" && e["active"] == true && !at.count(e["object"])) at[e["object"]] = e["time"];
        if (e["kind"] == "ui" && e["event"] == "click" && e["object"] == "HUD/CarButton" && gotInAt < 0)
            gotInAt = e["time"];
    }
    ASSERT_TRUE(at.count(car + "engineOn")) << "the engine never started";
    double engineAt = at[car + "engineOn"];
    for (const char* ready : {"topplockOK", "batteryOK", "sparkplugOK", "fuelOK", "playerHaveCarKey"}) {
        ASSERT_TRUE(at.count(car + ready)) << ready;
        EXPECT_LT(at[car + ready], engineAt) << ready;
    }
    for (int n = 1; n <= 6; ++n) EXPECT_GT(screwsAt[n], screwsAt[n - 1]) << "screw " << n;
    EXPECT_LT(screwsAt[6], engineAt);
    EXPECT_TRUE(buttonShown) << "the zone by the car showed the get-in button";
    EXPECT_GT(gotInAt, 0);
    EXPECT_LT(gotInAt, engineAt);
    ASSERT_TRUE(at.count("Garage/EngineOnSound") && at.count("HUD/ReverseCarButton"));
    EXPECT_NEAR(at["Garage/EngineOnSound"] - engineAt, 0.6, 0.05);
    EXPECT_GE(at["HUD/ReverseCarButton"], engineAt);

    std::vector<std::string> drives;
    std::vector<double> cracks;
    double brokenAt = -1, captionAt = -1, menuAt = -1;
    bool teddyForgotten = false;
    for (auto& e : r.trace) {
        if (e["kind"] == "clip" && e["object"] == "Garage/Car") drives.push_back(e["clip"]);
        if (e["kind"] == "watch" && e["path"] == "Garage/CarSensorFront.carFrontSensor.hitGaragedoorCounter" &&
            e["value"].is_number())
            cracks.push_back(e["value"]);
        if (e["kind"] == "active" && e["object"] == "Garage/BrickWall" && e["active"] == false) brokenAt = e["time"];
        if (e["kind"] == "active" && e["object"] == "HUD/CarEscapeEndText" && e["active"] == true)
            captionAt = e["time"];
        if (e["kind"] == "scene" && e["name"] == "Menu") menuAt = e["time"];
        if (e["kind"] == "settings" && e["key"] == "teddyInPlace" && e["value"] == 0) teddyForgotten = true;
    }
    EXPECT_EQ(drives, (std::vector<std::string>{"CarReverse", "CarForward", "CarReverse2", "CarForward", "CarReverse2",
                                                "CarEscape"}));
    EXPECT_EQ(cracks, (std::vector<double>{0, 1, 2}));
    ASSERT_GT(brokenAt, engineAt) << "the third crash breaks the wall";
    EXPECT_GT(captionAt, brokenAt);
    EXPECT_GT(menuAt, captionAt);
    EXPECT_TRUE(teddyForgotten);
}

// The garage door swings into the garage and, standing open, leaves every way round it free: the
// kitchen's corner beside the doorway, behind the leaf along the garage's west wall, the corner by
// the crow. The walk opens it once and never shuts it.
TEST(Walkthroughs, TheGarageDoorStandsOpenWhereEveryWayRoundItIsWalked) {
    Played r = play(shipped("garage_door.json"), "garage-door");
    ASSERT_TRUE(playedThrough(r, "garage_door.json"));
    std::vector<std::string> tags;
    for (auto& e : r.trace)
        if (e["kind"] == "watch" && e["path"] == "House/GroundFloor/DoorGarage/Door.tag") tags.push_back(e["value"]);
    EXPECT_EQ(tags, (std::vector<std::string>{"smalldoorClosed", "Untagged", "smalldoorOpen"}));
}

// The car walkthrough with the sixth bolt left loose: the start button says the car cannot start,
// the engine stays off and the walkthrough fails at that step.
TEST(Walkthroughs, WithABoltLeftLooseTheCarRefusesToStart) {
    nlohmann::json file = fileOf("car.json");
    nlohmann::json steps = nlohmann::json::array();
    for (size_t i = 0; i < file["steps"].size(); ++i) {
        const nlohmann::json& s = file["steps"][i];
        if (s.value("look", "") == "HeadBolt6") {
            ++i;  // and its press
            continue;
        }
        if (s.value("until", "") == "GameController.checkTheCar.topplocksskruvar") continue;
        steps.push_back(s);
    }
    file["steps"] = steps;
    file["watch"].push_back("HUD/CanNotStartCarText");
    fs::path changed = fs::path(::testing::TempDir()) / "car-bolt-loose.json";
    std::ofstream(changed) << file.dump();
    Played r = play(changed, "car-bolt-loose");
    EXPECT_EQ(r.result.code, 1) << r.result.output;
    EXPECT_NE(r.result.output.find("until GameController.checkTheCar.engineOn is true"), std::string::npos)
        << r.result.output;
    bool refused = false, started = false;
    for (auto& e : r.trace) {
        if (e["kind"] == "active" && e["object"] == "HUD/CanNotStartCarText" && e["active"] == true) refused = true;
        if (e["kind"] == "watch" && e["path"] == "GameController.checkTheCar.engineOn" && e["value"] == true)
            started = true;
    }
    EXPECT_TRUE(refused) << "the car says it cannot start";
    EXPECT_FALSE(started);
}

// The Easy walkthrough on Normal: the code padlock that Normal puts on the door stays shut, so the
// door holds, the ending never comes and the walkthrough fails at that step.
TEST(Walkthroughs, OnNormalTheEasyWalkthroughLeavesTheCodePadlockShutAndTheDoorHolds) {
    nlohmann::json file = fileOf("front_door_easy.json");
    file["settings"]["DiffData"] = 0;
    file["watch"].push_back("HUD/MessageTexts/CantopenDoorYetText");
    fs::path changed = fs::path(::testing::TempDir()) / "easy-on-normal.json";
    std::ofstream(changed) << file.dump();
    Played r = play(changed, "easy-on-normal");
    EXPECT_EQ(r.result.code, 1) << r.result.output;
    EXPECT_NE(r.result.output.find("until world.scene is \"EndScene\""), std::string::npos) << r.result.output;
    bool refused = false, ended = false;
    for (auto& e : r.trace) {
        if (e["kind"] == "active" && e["object"] == "HUD/MessageTexts/CantopenDoorYetText" && e["active"] == true)
            refused = true;
        if (e["kind"] == "scene" && e["name"] == "EndScene") ended = true;
    }
    EXPECT_TRUE(refused) << "the door says it cannot be opened yet";
    EXPECT_FALSE(ended);
    ASSERT_FALSE(r.trace.empty());
    EXPECT_EQ(r.trace.back()["kind"], "end") << "the run stops at the failed step";
}

// The crow guards the spark plug in its cage: reaching in, the player is hurt and the crow
// attacks, and its cry leaves a noise; with seed in its bowl it flies out, and the plug is taken
// while it eats, before it is back.
TEST(Walkthroughs, TheCrowAttacksAThiefAndGivesUpItsItemWhileItEatsTheSeed) {
    Played r = play(shipped("crow.json"), "crow");
    ASSERT_TRUE(playedThrough(r, "crow.json"));
    double attackAt = -1, hurtAt = -1, takenAt = -1, backAt = -1;
    for (auto& e : r.trace) {
        if (e["kind"] == "sound" && e["event"] == "start" && e["clip"] == "crowAttack" && attackAt < 0)
            attackAt = e["time"];
        // The stuck overlay at full (a rat met on the way may show it too): the last time before the
        // plug is taken is the reach.
        if (e["kind"] == "ui" && e["object"] == "HUD/BloodStuck" && e["event"] == "alpha" && e["value"] == 1.0 &&
            takenAt < 0)
            hurtAt = e["time"];
        if (e["kind"] != "watch") continue;
        if (e["path"] == "GameController.InventoryController.havesparkplug" && e["value"] == true) takenAt = e["time"];
        if (e["path"] == "Crow.CrowControl.isFlying" && e["value"] == false && takenAt > 0) backAt = e["time"];
    }
    ASSERT_GT(attackAt, 0);
    EXPECT_NEAR(hurtAt, attackAt, 0.05) << "the reach hurts at once";
    ASSERT_GT(takenAt, attackAt);
    EXPECT_GT(backAt, takenAt) << "taken while the crow was out";
}

// A rat bites the player who walks into it, leaves a noise and runs off squeaking; the noise
// calls Hexla, who comes to where it bit and searches there.
TEST(Walkthroughs, ARatBitesThePlayerItTouchesAndRunsOff) {
    Played r = play(shipped("rat.json"), "rat");
    ASSERT_TRUE(playedThrough(r, "rat.json"));
    int squeaks = 0;
    for (auto& e : r.trace)
        if (e["kind"] == "sound" && e["event"] == "start" && e["clip"] == "ratSqueak") ++squeaks;
    EXPECT_GE(squeaks, 1);
}

// The teddy laid in its cradle fades away and lets the ghost out, and the game keeps that the teddy
// lies in its cradle: the front door's walkthrough that follows plays the ending with the ghost,
// which forgets it again.
TEST(Walkthroughs, TheTeddyInItsCradleLetsTheGhostOutAndTheFrontDoorThenPlaysTheTeddyEnding) {
    fs::path settings = fs::path(::testing::TempDir()) / "teddy-then-door-settings.json";
    fs::remove(settings);
    Played teddy = play(shipped("teddy_cradle.json"), "teddy", settings);
    ASSERT_TRUE(playedThrough(teddy, "teddy_cradle.json"));
    double keptAt = -1, ghostAt = -1;
    for (auto& e : teddy.trace) {
        if (e["kind"] == "settings" && e["key"] == "teddyInPlace" && e["value"] == 1) keptAt = e["time"];
        if (e["kind"] == "active" && e["object"] == "Oriska" && e["active"] == true) ghostAt = e["time"];
    }
    ASSERT_GT(keptAt, 0) << "\"teddyInPlace\" stored";
    EXPECT_NEAR(ghostAt, keptAt, 0.05) << "the ghost shows as the teddy is gone";

    Played door = play(shipped("front_door_easy.json"), "teddy-door", settings);
    ASSERT_EQ(door.result.code, 0) << door.result.output;
    double endAt = -1, forgottenAt = -1, menuAt = -1;
    for (auto& e : door.trace) {
        if (e["kind"] == "scene" && e["name"] == "EndScene") endAt = e["time"];
        if (e["kind"] == "settings" && e["key"] == "teddyInPlace" && e["value"] == 0 && endAt > 0)
            forgottenAt = e["time"];
        if (e["kind"] == "scene" && e["name"] == "Menu") menuAt = e["time"];
    }
    ASSERT_GT(endAt, 0);
    EXPECT_NEAR(forgottenAt - endAt, 10.0, 0.1) << "the teddy ending forgets the teddy as the ghost begins to go";
    EXPECT_NEAR(menuAt - endAt, 17.0, 0.05);
}

// Meat on its plate lures the spider out of its den: it runs straight to the plate, eats 10 s
// and walks home, the player clear of its zones all the while.
TEST(Walkthroughs, MeatOnThePlateLuresTheSpiderOutToEatAndItGoesHome) {
    Played r = play(shipped("spider_meat.json"), "spider-meat");
    ASSERT_TRUE(playedThrough(r, "spider_meat.json"));
    double smeltAt = -1, eatAt = -1, doneAt = -1;
    bool hunted = false;
    for (auto& e : r.trace) {
        if (e["kind"] != "watch") continue;
        const std::string path = e["path"];
        if (path == "Spider.spiderControll.foodTime" && e["value"] == true) smeltAt = e["time"];
        if (path == "Spider.spiderControll.spiderStartEat" && e["value"] == true) eatAt = e["time"];
        if (path == "Spider.spiderControll.spiderStartEat" && e["value"] == false && eatAt > 0) doneAt = e["time"];
        if (path == "Spider.spiderControll.huntPlayer" && e["value"] == true) hunted = true;
    }
    ASSERT_GT(smeltAt, 0);
    EXPECT_LT(eatAt - smeltAt, 1.0) << "6.6 m at 10 m/s";
    EXPECT_NEAR(doneAt - eatAt, 10.0, 0.05);
    EXPECT_FALSE(hunted);
}

// A player who walks into the spider's room is hunted and bitten: the bitten overlay, the one
// capture of the day, the next morning, and the spider back in its den by then.
TEST(Walkthroughs, TheSpiderBitesAPlayerInItsRoomAndTheDayEnds) {
    Played r = play(shipped("spider_bite.json"), "spider-bite");
    ASSERT_TRUE(playedThrough(r, "spider_bite.json"));
    double bitAt = -1, caughtAt = -1, morningAt = -1;
    int bites = 0;
    for (auto& e : r.trace) {
        if (e["kind"] == "sound" && e["event"] == "start" && e["clip"] == "spiderAttack") ++bites;
        if (e["kind"] != "watch") continue;
        const std::string path = e["path"];
        if (path == "Spider.spiderControll.SpiderBitePlayer" && e["value"] == true && bitAt < 0) bitAt = e["time"];
        if (path == "HexlaParent.EnemyAIHexla.playerGetCaught" && e["value"] == true) caughtAt = e["time"];
        if (path == "GameController.startNewDay.daysCounter" && e["value"] == 2) morningAt = e["time"];
    }
    ASSERT_GT(bitAt, 0);
    EXPECT_NEAR(caughtAt, bitAt, 0.05) << "she stands idle over the bite";
    EXPECT_GT(morningAt, bitAt);
    EXPECT_EQ(bites, 1) << "one bite: the day ends before it can bite again";
    EXPECT_NE(r.result.output.find("1 capture, day 2 reached"), std::string::npos) << r.result.output;
}

}  // namespace
