// The weapons used on Hexla in the house as shipped, played from their walkthroughs with her
// brain on once the weapon is ready: the shotgun put together, loaded and fired at her as she
// hunts, the arrow and its pick-up, the pepper's blindness, its end by itself and by a touch, and
// the empty can; and the sauna, barred on her and heated. The trace shows each step done, what
// struck her, the body and the notice, and her return after the countdown of Normal at one of
// her start positions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/walkthrough_play.h"

using testing_support::firstAt;
using testing_support::play;
using testing_support::Played;
using testing_support::playedThrough;
using testing_support::shipped;

namespace {

// Her position when she came back: the first watched position after `t`.
std::optional<std::vector<double>> positionAfter(const Played& r, double t) {
    for (auto& e : r.trace)
        if (e["kind"] == "watch" && e["path"] == "HexlaParent.Transform.position" && e["time"].get<double>() >= t)
            return e["value"].get<std::vector<double>>();
    return std::nullopt;
}

// Her position at `t`: the last watched before it.
std::vector<double> positionAt(const Played& r, double t) {
    std::vector<double> at;
    for (auto& e : r.trace)
        if (e["kind"] == "watch" && e["path"] == "HexlaParent.Transform.position" && e["time"].get<double>() <= t)
            at = e["value"].get<std::vector<double>>();
    return at;
}

// The start positions of the house (knockouts.json).
bool atAStart(const std::vector<double>& p) {
    const double starts[4][3] = {{7.25, 0, 1.5}, {12.8, -3.5, 2.0}, {11.75, 3.5, 2.0}, {3.75, 7.0, 2.0}};
    for (auto& s : starts)
        if (std::hypot(p[0] - s[0], p[2] - s[2]) < 0.5 && std::abs(p[1] - s[1]) < 0.6) return true;
    return false;
}

const std::string kHexla = "HexlaParent.EnemyAIHexla.";

}  // namespace

TEST(WeaponsWalkthroughs, TheShotgunIsPutTogetherLoadedAndShotAtHexlaWhoReturnsAfterTheCountdownOfAShot) {
    Played r = play(shipped("shotgun.json"), "shotgun");
    ASSERT_TRUE(playedThrough(r, "shotgun.json"));
    // The parts left the hand at the table one after the other, then the shotgun lay there.
    const std::string inv = "GameController.InventoryController.";
    double laid1 = firstAt(r, inv + "havegunDel1", false, 1), laid2 = firstAt(r, inv + "havegunDel2", false, 1),
           laid3 = firstAt(r, inv + "havegunDel3", false, 1);
    double made = firstAt(r, "Targets/ShotgunAssembly/Shotgun", true);
    ASSERT_GT(laid1, 0);
    EXPECT_LT(laid1, laid2);
    EXPECT_LT(laid2, laid3);
    EXPECT_NEAR(made, laid3, 0.05) << "the third part makes the shotgun";
    // Shot while she hunts: the thrown body at once with the notice of a shot.
    double shot = firstAt(r, kHexla + "hitByGun", true);
    ASSERT_GT(shot, 0);
    EXPECT_LT(firstAt(r, kHexla + "huntPlayer", true), shot);
    EXPECT_NEAR(firstAt(r, "HexlaForceRagdoll(Clone)", true), shot, 0.05);
    EXPECT_NEAR(firstAt(r, "HUD/HexlaGone/hexlaGoneNormalShotText.HexlaGoneText.textOnOff", true), shot, 0.05);
    // Back after the body's 5 s and its 5 s of fading, and the 60 s of a shot on Normal.
    double back = firstAt(r, kHexla + "ragdollSpawn", false, shot);
    EXPECT_NEAR(back - shot, 70, 0.3);
    auto at = positionAfter(r, back);
    ASSERT_TRUE(at);
    EXPECT_TRUE(atAStart(*at)) << (*at)[0] << " " << (*at)[1] << " " << (*at)[2];
}

TEST(WeaponsWalkthroughs, TheArrowKnocksHexlaOutDropsOffHerAndIsPickedUpAgainBeforeSheReturns) {
    Played r = play(shipped("crossbow.json"), "crossbow");
    ASSERT_TRUE(playedThrough(r, "crossbow.json"));
    double hit = firstAt(r, kHexla + "hitByArrow", true);
    ASSERT_GT(hit, 0);
    EXPECT_NEAR(firstAt(r, "HexlaParent.tag", "Untagged", hit), hit, 0.05);
    EXPECT_NEAR(firstAt(r, "HexlaRagdoll(Clone)", true, hit) - hit, 3, 0.1) << "her ragdoll 3 s after the hit";
    double dropped = firstAt(r, "ArrowDrop(Clone)", true, hit);
    EXPECT_LT(dropped - hit, 2.2) << "the arrow falls off her";
    double reloaded = firstAt(r, "GameController.InventoryController.haveArrow", true, dropped);
    EXPECT_GT(reloaded, dropped);
    // Back after 3 s, the body's 5 s and 5 s of fading, and the 30 s of Normal; tagged again.
    double back = firstAt(r, kHexla + "ragdollSpawn", false, hit);
    EXPECT_NEAR(back - hit, 43, 0.3);
    EXPECT_GT(back, reloaded);
    EXPECT_GE(firstAt(r, "HexlaParent.tag", "hexla", hit), back - 0.05);
    auto at = positionAfter(r, back);
    ASSERT_TRUE(at);
    EXPECT_TRUE(atAStart(*at));
}

TEST(WeaponsWalkthroughs, PepperBlindsHerThirtySecondsATouchEndsItAndTheSixthSprayFindsTheCanEmpty) {
    Played r = play(shipped("pepper_spray.json"), "pepper");
    ASSERT_TRUE(playedThrough(r, "pepper_spray.json"));
    double blind = firstAt(r, kHexla + "hitByPepper", true);
    ASSERT_GT(blind, 0);
    EXPECT_NEAR(firstAt(r, "HexlaParent/BlindMark", true, blind), blind, 0.05);
    EXPECT_NEAR(firstAt(r, "HexlaParent/hexlaCloseTrigger", true, blind), blind, 0.05);
    double sees = firstAt(r, kHexla + "hitByPepper", false, blind);
    EXPECT_NEAR(sees - blind, 30, 0.1) << "the blindness's own time";
    double again = firstAt(r, kHexla + "hitByPepper", true, sees);
    double empty = firstAt(r, "SprayCharges.checkSprayCounter.sprayCounter", 0.0);
    double emptyText = firstAt(r, "HUD/SprayEmptyText", true);
    EXPECT_LT(empty, emptyText);
    EXPECT_GT(emptyText, again);
    double touched = firstAt(r, kHexla + "hitByPepper", false, again);
    EXPECT_LT(touched - again, 8) << "a touch, long before its 30 s";
    EXPECT_NEAR(firstAt(r, "HexlaParent/hexlaCloseTrigger", false, again), touched, 0.05);
}

TEST(WeaponsWalkthroughs, BarredInTheHeatedSaunaHexlaDiesWhereSheStandsAndReturnsAfterTheCountdownToHuntAgain) {
    Played r = play(shipped("sauna.json"), "sauna");
    ASSERT_TRUE(playedThrough(r, "sauna.json"));
    // The noise drew her into the sauna; the bar went across the door behind her.
    double inside = firstAt(r, kHexla + "hexlaInBastu", true);
    double barred = firstAt(r, kHexla + "bastuBomNere", true), heat = firstAt(r, kHexla + "bastuswitchOn", true);
    ASSERT_GT(inside, 0);
    EXPECT_LT(inside, barred);
    EXPECT_NEAR(firstAt(r, "House/Cellar/DoorBastu/Door.tag", "bastudoorLocked"), barred, 0.05);
    // The heat's 15 s, already on the first day, from the moment the bar and the heater are both
    // on; then her ragdoll 3 s later with the plain notice of Normal.
    double killed = firstAt(r, kHexla + "bastuKilled", true);
    ASSERT_GT(killed, 0);
    EXPECT_NEAR(killed - std::max(barred, heat), 15, 0.05);
    EXPECT_NEAR(firstAt(r, kHexla + "hexlaInBastu", false, inside), killed, 0.05);
    double body = firstAt(r, "HexlaRagdoll(Clone)", true);
    EXPECT_NEAR(body - killed, 3, 0.05);
    EXPECT_NEAR(firstAt(r, "HUD/HexlaGone/hexlaGoneNormalText1.HexlaGoneText.textOnOff", true), body, 0.05);
    // Back after 3 s, the body's 5 s and 5 s of fading and the 30 s of Normal. Until then she lies
    // where the heat killed her, inside the sauna, though its bar is lifted meanwhile.
    double back = firstAt(r, kHexla + "ragdollSpawn", false, killed);
    EXPECT_NEAR(back - killed, 43, 0.3);
    std::vector<double> fell = positionAt(r, killed), lay = positionAt(r, back - 0.01);
    ASSERT_EQ(fell.size(), 3u);
    ASSERT_EQ(lay.size(), 3u);
    EXPECT_LT(std::hypot(lay[0] - fell[0], lay[2] - fell[2]), 0.05) << lay[0] << " " << lay[2];
    EXPECT_TRUE(fell[0] > 11 && fell[0] < 16 && fell[2] > 0 && fell[2] < 7 && std::abs(fell[1] + 3.5) < 0.2)
        << fell[0] << " " << fell[1] << " " << fell[2];
    auto at = positionAfter(r, back);
    ASSERT_TRUE(at);
    EXPECT_TRUE(atAStart(*at)) << (*at)[0] << " " << (*at)[1] << " " << (*at)[2];
    EXPECT_GT(firstAt(r, kHexla + "huntPlayer", true, back), back) << "she hunts again";
}
