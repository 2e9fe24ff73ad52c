// The traps and the hazards of the house as shipped, played from the walkthroughs kept in the
// project by `fivedays sim --walkthrough`, Hexla on where she answers them: every step begun and
// done, and in the trace what a player would see and hear of each.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "support/walkthrough_play.h"

using nlohmann::json;
using testing_support::firstAt;
using testing_support::Played;
using testing_support::playedThrough;
using testing_support::shipped;
using testing_support::soundAt;
using testing_support::valueAt;
using testing_support::watched;

namespace {

Played play(const char* name) { return testing_support::play(shipped(name), std::string("traps-") + name); }

double distance(const json& a, const json& b) {
    return std::hypot(a[0].get<double>() - b[0].get<double>(), a[1].get<double>() - b[1].get<double>(),
                      a[2].get<double>() - b[2].get<double>());
}

// Hexla drops a trap after her search; the player walks into it and is held (still, low, the
// stuck overlay, the stick gone), looks at it and holds the release button until the bar fills:
// free again at full height. She hears the snap and comes to the trap.
TEST(TrapWalkthroughs, HexlaDropsATrapThatHoldsThePlayerUntilTheReleaseBarFills) {
    Played r = play("bear_trap.json");
    ASSERT_TRUE(playedThrough(r, "bear_trap.json"));
    double searched = firstAt(r, "HexlaParent.EnemyAIHexla.HexlaSearching", false, 1);
    double dropped = firstAt(r, "bearTrap(Clone)", true);
    ASSERT_GT(searched, 0);
    EXPECT_NEAR(dropped - searched, 11, 0.1) << "10 s after her search, and a second standing";

    double caught = firstAt(r, "bearTrap(Clone).tag", "BearTrapActivated");
    ASSERT_GT(caught, dropped);
    EXPECT_NEAR(soundAt(r, "beartrapSnap", dropped), caught, 0.05);
    EXPECT_EQ(valueAt(r, "Player.FPSControllerNEW.forwardSpeed", caught), 0);
    EXPECT_NEAR(valueAt(r, "Player.CharacterController.height", caught).get<double>(), 2.31, 1e-3);
    EXPECT_EQ(valueAt(r, "HUD/BloodStuck", caught), true);
    EXPECT_EQ(valueAt(r, "HUD/moveJoystick", caught), false);

    double freed = firstAt(r, "bearTrap(Clone)", false, caught);
    ASSERT_GT(freed, caught);
    double pressed = -1, full = 0;
    for (auto& e : r.trace)
        if (e["kind"] == "ui" && e["object"] == "HUD/TrapButton" && e["event"] == "down" && pressed < 0)
            pressed = e["time"];
    for (auto& [t, v] : watched(r, "HUD/TrapBar/Fill.Image.fillAmount"))
        if (t < freed) full = std::max(full, v.get<double>());
    EXPECT_NEAR(freed - pressed, 2, 0.1) << "the bar full after 2 s of holding";
    EXPECT_GT(full, 0.95);
    EXPECT_EQ(valueAt(r, "Player.FPSControllerNEW.forwardSpeed", freed + 0.1), 5);
    EXPECT_NEAR(valueAt(r, "Player.CharacterController.height", freed + 0.1).get<double>(), 2.76, 1e-3);
    EXPECT_EQ(valueAt(r, "HUD/moveJoystick", freed + 0.1), true);
    EXPECT_NEAR(soundAt(r, "removeBeartrap", caught), freed, 0.05);

    // The snap reached her: she turned to its marker and came to where the trap lay.
    EXPECT_EQ(valueAt(r, "HexlaParent.EnemyAIHexla.target", caught + 0.1), "TempNavObjects(Clone)");
    json trapAt = valueAt(r, "bearTrap(Clone).Transform.position", caught);
    double closest = 1e9;
    for (auto& [t, p] : watched(r, "HexlaParent.Transform.position"))
        if (t > caught) closest = std::min(closest, distance(p, trapAt));
    EXPECT_LT(closest, 2.0);
}

// A vase dropped on a trap springs it with the same snap, and the trap is gone 20 s later; the
// player is never held.
TEST(TrapWalkthroughs, AnItemDroppedOnATrapSpringsIt) {
    Played r = play("item_on_trap.json");
    ASSERT_TRUE(playedThrough(r, "item_on_trap.json"));
    double sprung = firstAt(r, "bearTrap(Clone).BearTrap.beartrapOn", true);
    ASSERT_GT(sprung, 0);
    EXPECT_NEAR(soundAt(r, "beartrapSnap", sprung - 0.05), sprung, 0.05);
    EXPECT_NEAR(firstAt(r, "bearTrap(Clone)", false, sprung) - sprung, 20, 0.1);
    EXPECT_LT(firstAt(r, "bearTrap(Clone).tag", "BearTrapActivated"), 0);
    EXPECT_EQ(valueAt(r, "HexlaParent.EnemyAIHexla.target", sprung + 0.1), "TempNavObjects(Clone)") << "she heard it";
}

// The freeze trap put down arms on the floor; Hexla walking onto it is frozen while it steams for
// 3.5 s. Put down again, it freezes the player: the ice picture, no controls, and the thaw 10 s
// later with its sound and the standing speeds.
TEST(TrapWalkthroughs, TheFreezeTrapFreezesHexlaAndThenThePlayer) {
    Played r = play("freeze_trap.json");
    ASSERT_TRUE(playedThrough(r, "freeze_trap.json"));
    const std::string trap = "FreezeTrapDrop(Clone)";
    double frozen = firstAt(r, "HexlaParent.EnemyAIHexla.freeze", true);
    ASSERT_GT(frozen, 0);
    EXPECT_GT(frozen, firstAt(r, trap + ".freezeTrap.trapActivated", true));
    EXPECT_NEAR(soundAt(r, "freezeTrapHiss"), frozen, 0.05);
    EXPECT_NEAR(firstAt(r, trap + "/Steam.ParticleSystem.emission", true), frozen, 0.05);
    EXPECT_NEAR(firstAt(r, trap + "/Steam.ParticleSystem.emission", false, frozen) - frozen, 3.5, 0.05);
    EXPECT_NEAR(firstAt(r, trap + ".tag", "freezetrap", frozen) - frozen, 3.5, 0.05);

    double stuck = firstAt(r, "GameController.PlayerFreeze.playerStuckTimer", true);
    ASSERT_GT(stuck, frozen);
    EXPECT_EQ(valueAt(r, "Player.FPSControllerNEW.forwardSpeed", stuck), 0);
    EXPECT_EQ(valueAt(r, "HUD/moveJoystick", stuck), false);
    // The ice picture fades in until it is nearly whole, about 9.2 s in.
    EXPECT_EQ(valueAt(r, "GameController.PlayerFreeze.freezeON", stuck), true);
    double iced = firstAt(r, "GameController.PlayerFreeze.freezeON", false, stuck);
    EXPECT_GT(iced - stuck, 8.5);
    EXPECT_LT(iced - stuck, 10);
    double thawed = firstAt(r, "GameController.PlayerFreeze.playerStuckTimer", false, stuck);
    EXPECT_NEAR(thawed - stuck, 10, 0.05);
    EXPECT_NEAR(soundAt(r, "iceBreak", stuck), thawed, 0.05);
    EXPECT_EQ(valueAt(r, "Player.FPSControllerNEW.forwardSpeed", thawed + 0.05), 5);
    EXPECT_EQ(valueAt(r, "HUD/moveJoystick", thawed + 0.05), true);
}

// The can goes up with its bang while she searches beside it: the blast knocks her out at once;
// the player, far off in the duct, is not caught in it.
TEST(TrapWalkthroughs, TheGasCanGoesUpWithItsBangAndKnocksHerOut) {
    Played r = play("gas_can.json");
    ASSERT_TRUE(playedThrough(r, "gas_can.json"));
    double blast = firstAt(r, "Hazards/GasCanBlast1", true);
    ASSERT_GT(blast, 0);
    EXPECT_NEAR(soundAt(r, "gasCanExplosion"), blast, 0.05);
    EXPECT_NEAR(firstAt(r, "HexlaParent.EnemyAIHexla.hitByGun", true), blast, 0.1);
    EXPECT_LT(firstAt(r, "Player.playerCaught.explodingPlayer", true), 0);
}

// The rotten floor gives way under the player, who lands on the ground floor below; with the
// plank laid over the hole the player walks across it at the upper floor's height.
TEST(TrapWalkthroughs, TheFloorGivesWayAndThePlankLaterCarriesThePlayerAcross) {
    Played r = play("collapsing_floor.json");
    ASSERT_TRUE(playedThrough(r, "collapsing_floor.json"));
    double opened = firstAt(r, "PlankBridge/PlankZone.placePlanka.holeOpen", true);
    ASSERT_GT(opened, 0);
    EXPECT_NEAR(soundAt(r, "fallFloor"), opened, 0.05);
    EXPECT_NEAR(valueAt(r, "Player.Transform.position", opened - 0.05)[1].get<double>(), 3.5, 0.15);
    EXPECT_LT(valueAt(r, "Player.Transform.position", opened + 2)[1].get<double>(), 0.5) << "down on the ground floor";

    double laid = firstAt(r, "PlankBridge/PlankaHole", true);
    ASSERT_GT(laid, opened);
    int over = 0;
    for (auto& [t, p] : watched(r, "Player.Transform.position")) {
        double x = p[0].get<double>(), z = p[2].get<double>();
        if (t < laid || x < 13.4 || x > 14.6 || z < 8.6 || z > 10.2) continue;
        ++over;
        EXPECT_GT(p[1].get<double>(), 3.5) << "over the hole at " << t;
    }
    EXPECT_GT(over, 10) << "the walk went across the hole";
    EXPECT_GT(valueAt(r, "Player.Transform.position", 1e9)[0].get<double>(), 14.6);
}

// In the duct the player is out of her sight: she comes and searches a few steps away with her
// eye off, and never sees the player; out of the duct her eye is back.
TEST(TrapWalkthroughs, TheDuctKeepsThePlayerOutOfHerSight) {
    Played r = play("crawl_space.json");
    ASSERT_TRUE(playedThrough(r, "crawl_space.json"));
    double in = firstAt(r, "HexlaParent.EnemyAIHexla.playerInHole", true);
    double out = firstAt(r, "HexlaParent.EnemyAIHexla.playerInHole", false, in);
    ASSERT_GT(in, 0);
    ASSERT_GT(out, in);
    EXPECT_EQ(valueAt(r, "HexlaParent/hexlaEye", in + 0.05), false);
    EXPECT_LT(firstAt(r, "HexlaParent.EnemyAIHexla.seePlayer", true, in), 0) << "never seen";
    json player = valueAt(r, "Player.Transform.position", in + 1);
    double closest = 1e9;
    for (auto& [t, p] : watched(r, "HexlaParent.Transform.position"))
        if (t > in && t < out) closest = std::min(closest, distance(p, player));
    EXPECT_LT(closest, 3.0) << "she came close";
    EXPECT_EQ(valueAt(r, "HexlaParent/hexlaEye", out + 0.05), true);
}

}  // namespace
