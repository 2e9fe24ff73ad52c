// The shotgun fired at the house's creatures, played from their walkthroughs: the shotgun put
// together and loaded, then the attic spider shot dead in its den (its death, its body gone 8 s
// later, Hexla angry at the loss of her pet once she is let loose), and a waiting rat shot at (it
// squeaks and runs). The trace shows what the shot did and when.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/walkthrough_play.h"

using testing_support::firstAt;
using testing_support::play;
using testing_support::Played;
using testing_support::playedThrough;
using testing_support::shipped;
using testing_support::soundAt;

namespace {

const std::string kLoaded = "Player/Body/CameraShakeAnim/Main Camera/PickUpRay.PickUp.oldShotgunLoaded";
const std::string kHexla = "HexlaParent.EnemyAIHexla.";

// When a clip of that name first began, from `after` on; -1 when never.
double clipAt(const Played& r, const std::string& clip, double after = 0) {
    for (auto& e : r.trace)
        if (e["kind"] == "clip" && e["clip"] == clip && e["time"].get<double>() >= after) return e["time"];
    return -1;
}

// The moment of the shot: the shell spent, once the shotgun was loaded.
double shotAt(const Played& r) {
    double loaded = firstAt(r, kLoaded, true);
    return loaded < 0 ? -1 : firstAt(r, kLoaded, false, loaded);
}

}  // namespace

TEST(ShotCreaturesWalkthroughs, TheSpiderShotInItsDenDiesItsBodyGoesAndHexlaIsAngry) {
    Played r = play(shipped("shotgun_spider.json"), "shotgun-spider");
    ASSERT_TRUE(playedThrough(r, "shotgun_spider.json"));
    double shot = shotAt(r);
    ASSERT_GT(shot, 0);
    // Dead at the shot: its death played and cried, the zone that sees the player off gone.
    EXPECT_NEAR(firstAt(r, "Spider.spiderControll.spiderDead", true), shot, 0.05);
    EXPECT_NEAR(clipAt(r, "die", shot), shot, 0.05);
    EXPECT_NEAR(soundAt(r, "spiderDie", shot), shot, 0.05);
    EXPECT_NEAR(firstAt(r, "SpiderRoom/SpiderZoneLeave", false, shot), shot, 0.05);
    // Its body and its hunting zone stay 8 s.
    EXPECT_NEAR(firstAt(r, "Spider", false, shot) - shot, 8, 0.1);
    EXPECT_NEAR(firstAt(r, "SpiderRoom/SpiderZoneStart", false, shot) - shot, 8, 0.1);
    // Her record learns of it at the shot, though her brain is off; let loose, she is angry.
    EXPECT_NEAR(firstAt(r, kHexla + "spiderIsDead", true), shot, 0.05);
    EXPECT_NEAR(firstAt(r, kHexla + "playerHaveTeddy", true), shot, 0.05);
    double gone = firstAt(r, "Spider", false, shot);
    EXPECT_GE(firstAt(r, kHexla + "hexlaEyeColorTimerOn", true), gone);
    EXPECT_GE(firstAt(r, kHexla + "huntPlayer", true), gone);
    EXPECT_NE(r.result.output.find("0 captures"), std::string::npos) << r.result.output;
}

TEST(ShotCreaturesWalkthroughs, AWaitingRatShotAtSqueaksAndRunsOff) {
    Played r = play(shipped("shotgun_rat.json"), "shotgun-rat");
    ASSERT_TRUE(playedThrough(r, "shotgun_rat.json"));
    double shot = shotAt(r);
    ASSERT_GT(shot, 0);
    // The wait it was in had most of its 4 s to go: the shot ended it, not its own clock.
    double waited = -1;
    for (auto& e : r.trace)
        if (e["kind"] == "watch" && e["path"] == "Rat1.ratController.wait" && e["value"] == true &&
            e["time"].get<double>() <= shot)
            waited = e["time"];
    ASSERT_GT(waited, 0);
    EXPECT_LT(shot - waited, 3);
    EXPECT_NEAR(soundAt(r, "ratSqueak", shot), shot, 0.05);
    EXPECT_NEAR(firstAt(r, "Rat1.ratController.wait", false, shot), shot, 0.05);
    EXPECT_NEAR(clipAt(r, "Run", shot), shot, 0.1);
    // Off and away from where it stood, without biting the player beside it.
    std::vector<double> last;
    for (auto& e : r.trace)
        if (e["kind"] == "watch" && e["path"] == "Rat1.Transform.position")
            last = e["value"].get<std::vector<double>>();
    ASSERT_EQ(last.size(), 3u);
    EXPECT_GT(std::hypot(last[0] - 2.2, last[2] - 9.4), 1.0);
    EXPECT_LT(firstAt(r, "HUD/BloodStuck", true), 0);
}
