// The traps and the hazards of the house as shipped, played from the walkthroughs kept in the
// project by `fivedays sim --walkthrough`, Hexla on where she answers them: every step begun and
// done, and in the trace what a player would see and hear of each.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Played {
    testing_support::CommandResult result;
    std::vector<json> trace;

    // The times a watched path took a value, in order.
    std::vector<std::pair<double, json>> watched(const std::string& path) const {
        std::vector<std::pair<double, json>> out;
        for (auto& e : trace)
            if ((e["kind"] == "watch" && e["path"] == path) || (e["kind"] == "active" && e["object"] == path))
                out.emplace_back(e["time"].get<double>(), e["kind"] == "watch" ? e["value"] : e["active"]);
        return out;
    }
    // The first time a watched path took a value (-1: never), from `after` on.
    double when(const std::string& path, const json& value, double after = 0) const {
        for (auto& [t, v] : watched(path))
            if (t >= after && v == value) return t;
        return -1;
    }
    // The value a watched path held at a time.
    json at(const std::string& path, double time) const {
        json v;
        for (auto& [t, value] : watched(path))
            if (t <= time) v = value;
        return v;
    }
    double sound(const std::string& clip, double after = 0) const {
        for (auto& e : trace)
            if (e["kind"] == "sound" && e["event"] == "start" && e["clip"] == clip && e["time"] >= after)
                return e["time"];
        return -1;
    }
    int steps() const {
        int done = 0;
        for (auto& e : trace) {
            if (e["kind"] != "step") continue;
            EXPECT_NE(e["state"], "failed") << e.dump();
            done += e["state"] == "done";
        }
        return done;
    }
};

Played play(const char* name) {
    fs::path dir = fs::path(::testing::TempDir()) / (std::string("traps-") + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path file = fs::path(FIVEDAYS_ASSETS_DIR) / "walkthroughs" / name;
    Played r;
    r.result =
        testing_support::runFivedays("sim --scene Scene --walkthrough " + file.string() + " --settings " +
                                     (dir / "settings.json").string() + " --trace " + (dir / "trace.jsonl").string());
    std::ifstream in(dir / "trace.jsonl");
    std::string line;
    while (std::getline(in, line)) r.trace.push_back(json::parse(line));
    EXPECT_EQ(r.steps(), static_cast<int>(json::parse(std::ifstream(file))["steps"].size())) << name;
    return r;
}

double distance(const json& a, const json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(), a[1].get<double>() - b[1].get<double>(),
                      a[2].get<double>() - b[2].get<double>());
}

// Hexla drops a trap after her search; the player walks into it and is held (still, low, the
// stuck overlay, the stick gone), looks at it and holds the release button until the bar fills:
// free again at full height. She hears the snap and comes to the trap.
TEST(TrapWalkthroughs, HexlaDropsATrapThatHoldsThePlayerUntilTheReleaseBarFills) {
    Played r = play("bear_trap.json");
    ASSERT_EQ(r.result.code, 0) << r.result.output;
    double searched = r.when("HexlaParent.EnemyAIHexla.HexlaSearching", false, 1);
    double dropped = r.when("bearTrap(Clone)", true);
    ASSERT_GT(searched, 0);
    EXPECT_NEAR(dropped - searched, 11, 0.1) << "10 s after her search, and a second standing";

    double caught = r.when("bearTrap(Clone).tag", "BearTrapActivated");
    ASSERT_GT(caught, dropped);
    EXPECT_NEAR(r.sound("beartrapSnap", dropped), caught, 0.05);
    EXPECT_EQ(r.at("Player.FPSControllerNEW.forwardSpeed", caught), 0);
    EXPECT_NEAR(r.at("Player.CharacterController.height", caught).get<double>(), 2.31, 1e-3);
    EXPECT_EQ(r.at("HUD/BloodStuck", caught), true);
    EXPECT_EQ(r.at("HUD/moveJoystick", caught), false);

    double freed = r.when("bearTrap(Clone)", false, caught);
    ASSERT_GT(freed, caught);
    double pressed = -1, full = 0;
    for (auto& e : r.trace)
        if (e["kind"] == "ui" && e["object"] == "HUD/TrapButton" && e["event"] == "down" && pressed < 0)
            pressed = e["time"];
    for (auto& [t, v] : r.watched("HUD/TrapBar/Fill.Image.fillAmount"))
        if (t < freed) full = std::max(full, v.get<double>());
    EXPECT_NEAR(freed - pressed, 2, 0.1) << "the bar full after 2 s of holding";
    EXPECT_GT(full, 0.95);
    EXPECT_EQ(r.at("Player.FPSControllerNEW.forwardSpeed", freed + 0.1), 5);
    EXPECT_NEAR(r.at("Player.CharacterController.height", freed + 0.1).get<double>(), 2.76, 1e-3);
    EXPECT_EQ(r.at("HUD/moveJoystick", freed + 0.1), true);
    EXPECT_NEAR(r.sound("removeBeartrap", caught), freed, 0.05);

    // The snap reached her: she turned to its marker and came to where the trap lay.
    EXPECT_EQ(r.at("HexlaParent.EnemyAIHexla.target", caught + 0.1), "TempNavObjects(Clone)");
    json trapAt = r.at("bearTrap(Clone).Transform.position", caught);
    double closest = 1e9;
    for (auto& [t, p] : r.watched("HexlaParent.Transform.position"))
        if (t > caught) closest = std::min(closest, distance(p, trapAt));
    EXPECT_LT(closest, 2.0);
}

// A vase dropped on a trap springs it with the same snap, and the trap is gone 20 s later; the
// player is never held.
TEST(TrapWalkthroughs, AnItemDroppedOnATrapSpringsIt) {
    Played r = play("item_on_trap.json");
    ASSERT_EQ(r.result.code, 0) << r.result.output;
    double sprung = r.when("bearTrap(Clone).BearTrap.beartrapOn", true);
    ASSERT_GT(sprung, 0);
    EXPECT_NEAR(r.sound("beartrapSnap", sprung - 0.05), sprung, 0.05);
    EXPECT_NEAR(r.when("bearTrap(Clone)", false, sprung) - sprung, 20, 0.1);
    EXPECT_LT(r.when("bearTrap(Clone).tag", "BearTrapActivated"), 0);
    EXPECT_EQ(r.at("HexlaParent.EnemyAIHexla.target", sprung + 0.1), "TempNavObjects(Clone)") << "she heard it";
}

// The freeze trap put down arms on the floor; Hexla walking onto it is frozen while it steams for
// 3.5 s. Put down again, it freezes the player: the ice picture, no controls, and the thaw 10 s
// later with its sound and the standing speeds.
TEST(TrapWalkthroughs, TheFreezeTrapFreezesHexlaAndThenThePlayer) {
    Played r = play("freeze_trap.json");
    ASSERT_EQ(r.result.code, 0) << r.result.output;
    const std::string trap = "FreezeTrapDrop(Clone)";
    double frozen = r.when("HexlaParent.EnemyAIHexla.freeze", true);
    ASSERT_GT(frozen, 0);
    EXPECT_GT(frozen, r.when(trap + ".freezeTrap.trapActivated", true));
    EXPECT_NEAR(r.sound("freezeTrapHiss"), frozen, 0.05);
    EXPECT_NEAR(r.when(trap + "/Steam.ParticleSystem.emission", true), frozen, 0.05);
    EXPECT_NEAR(r.when(trap + "/Steam.ParticleSystem.emission", false, frozen) - frozen, 3.5, 0.05);
    EXPECT_NEAR(r.when(trap + ".tag", "freezetrap", frozen) - frozen, 3.5, 0.05);

    double stuck = r.when("GameController.PlayerFreeze.playerStuckTimer", true);
    ASSERT_GT(stuck, frozen);
    EXPECT_EQ(r.at("Player.FPSControllerNEW.forwardSpeed", stuck), 0);
    EXPECT_EQ(r.at("HUD/moveJoystick", stuck), false);
    // The ice picture fades in until it is nearly whole, about 9.2 s in.
    EXPECT_EQ(r.at("GameController.PlayerFreeze.freezeON", stuck), true);
    double iced = r.when("GameController.PlayerFreeze.freezeON", false, stuck);
    EXPECT_GT(iced - stuck, 8.5);
    EXPECT_LT(iced - stuck, 10);
    double thawed = r.when("GameController.PlayerFreeze.playerStuckTimer", false, stuck);
    EXPECT_NEAR(thawed - stuck, 10, 0.05);
    EXPECT_NEAR(r.sound("iceBreak", stuck), thawed, 0.05);
    EXPECT_EQ(r.at("Player.FPSControllerNEW.forwardSpeed", thawed + 0.05), 5);
    EXPECT_EQ(r.at("HUD/moveJoystick", thawed + 0.05), true);
}

// The can goes up with its bang while she searches beside it: the blast knocks her out at once;
// the player, far off in the duct, is not caught in it.
TEST(TrapWalkthroughs, TheGasCanGoesUpWithItsBangAndKnocksHerOut) {
    Played r = play("gas_can.json");
    ASSERT_EQ(r.result.code, 0) << r.result.output;
    double blast = r.when("Hazards/GasCanBlast1", true);
    ASSERT_GT(blast, 0);
    EXPECT_NEAR(r.sound("gasCanExplosion"), blast, 0.05);
    EXPECT_NEAR(r.when("HexlaParent.EnemyAIHexla.hitByGun", true), blast, 0.1);
    EXPECT_LT(r.when("Player.playerCaught.explodingPlayer", true), 0);
}

// The rotten floor gives way under the player, who lands on the ground floor below; with the
// plank laid over the hole the player walks across it at the upper floor's height.
TEST(TrapWalkthroughs, TheFloorGivesWayAndThePlankLaterCarriesThePlayerAcross) {
    Played r = play("collapsing_floor.json");
    ASSERT_EQ(r.result.code, 0) << r.result.output;
    double opened = r.when("PlankBridge/PlankZone.placePlanka.holeOpen", true);
    ASSERT_GT(opened, 0);
    EXPECT_NEAR(r.sound("fallFloor"), opened, 0.05);
    EXPECT_NEAR(r.at("Player.Transform.position", opened - 0.05)[1].get<double>(), 3.5, 0.15);
    EXPECT_LT(r.at("Player.Transform.position", opened + 2)[1].get<double>(), 0.5) << "down on the ground floor";

    double laid = r.when("PlankBridge/PlankaHole", true);
    ASSERT_GT(laid, opened);
    int over = 0;
    for (auto& [t, p] : r.watched("Player.Transform.position")) {
        double x = p[0].get<double>(), z = p[2].get<double>();
        if (t < laid || x < 13.4 || x > 14.6 || z < 8.6 || z > 10.2) continue;
        ++over;
        EXPECT_GT(p[1].get<double>(), 3.5) << "over the hole at " << t;
    }
    EXPECT_GT(over, 10) << "the walk went across the hole";
    EXPECT_GT(r.at("Player.Transform.position", 1e9)[0].get<double>(), 14.6);
}

// In the duct the player is out of her sight: she comes and searches a few steps away with her
// eye off, and never sees the player; out of the duct her eye is back.
TEST(TrapWalkthroughs, TheDuctKeepsThePlayerOutOfHerSight) {
    Played r = play("crawl_space.json");
    ASSERT_EQ(r.result.code, 0) << r.result.output;
    double in = r.when("HexlaParent.EnemyAIHexla.playerInHole", true);
    double out = r.when("HexlaParent.EnemyAIHexla.playerInHole", false, in);
    ASSERT_GT(in, 0);
    ASSERT_GT(out, in);
    EXPECT_EQ(r.at("HexlaParent/hexlaEye", in + 0.05), false);
    EXPECT_LT(r.when("HexlaParent.EnemyAIHexla.seePlayer", true, in), 0) << "never seen";
    json player = r.at("Player.Transform.position", in + 1);
    double closest = 1e9;
    for (auto& [t, p] : r.watched("HexlaParent.Transform.position"))
        if (t > in && t < out) closest = std::min(closest, distance(p, player));
    EXPECT_LT(closest, 3.0) << "she came close";
    EXPECT_EQ(r.at("HexlaParent/hexlaEye", out + 0.05), true);
}

}  // namespace
