// Hexla in the house: a candlestick knocked off the hall cabinet brings her from the living room
// to the noise, she searches, sees the player who comes into the kitchen beyond the doorway, hunts
// and catches; each phase is read from her flags.

#include "app/driver.h"
#include "engine/anim/animation.h"
#include "tests/game/hexla/hexla_house_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_house;

namespace {

using HexlaScenario = HexlaHouse;

float pathLength(const std::vector<Vec3>& c) {
    float l = 0;
    for (size_t i = 1; i < c.size(); ++i) l += engine::distance(c[i - 1], c[i]);
    return l;
}

}  // namespace

TEST_F(HexlaScenario, ANoiseInTheHallBringsHerToSearchThenSheSeesHuntsAndCatchesThePlayer) {
    // The player stands in the corridor behind the kitchen, out of her sight (the player's
    // controller puts the player at the spawn point when it starts, so the player is moved after).
    run(0.1f);
    putPlayer(Vec3(14.0f, 0, 8.0f), 180);
    putHexla(Vec3(2.0f, 0, 5.0f), 90);
    run(0.2f);
    wake();
    GameObject* candle = w().find("LjusstakeHall");
    ASSERT_NE(candle, nullptr);
    ASSERT_TRUE(knock(candle, Vec3(0, 0, -1)));  // off the front of the cabinet

    // The noise: her alert and the newest marker, on the hall floor.
    ASSERT_GE(runUntil([&] { return testing_support::field<bool>(*ai, "hexlaHearObject"); }, 3), 0);
    GameObject* marker = w().find("TempNavObjects(Clone)");
    ASSERT_NE(marker, nullptr);
    Vec3 m = marker->transform().position();
    EXPECT_GT(m.x, 6.0f);
    EXPECT_LT(m.x, 10.0f);
    EXPECT_LT(m.y, 0.3f);

    // She makes for it at her chase speed (Normal) and arrives within the time her path needs.
    engine::NavPath path;
    Vec3 from = hexla->transform().position();
    ASSERT_NE(nav().calculatePath(from, m, path), engine::NavPathStatus::Invalid);
    float need = (pathLength(path.corners) - 5.0f) / testing_support::field<float>(*ai, "hexlasVarSpeed") +
                 1.0f;  // she stops 5 m short
    w().step(0.02f);
    EXPECT_EQ(targetName(), "TempNavObjects(Clone)");
    EXPECT_FLOAT_EQ(agent->speed, 4.3f);
    double took = runUntil([&] { return testing_support::field<bool>(*ai, "HexlaSearching"); }, 20);
    ASSERT_GE(took, 0) << "she never searched; she stands at " << hexla->transform().position().x << ", "
                       << hexla->transform().position().z;
    EXPECT_LE(took, need);
    EXPECT_LT(engine::distance(hexla->transform().position(), m), 5.0f);
    EXPECT_TRUE(testing_support::field<bool>(*ai, "startTimerSearch"));
    EXPECT_TRUE(testing_support::field<bool>(*ai, "waypointStop"));
    EXPECT_FALSE(testing_support::field<bool>(*ai, "seePlayer"));

    // The search is flagged 5 m short of the marker; she walks on to it and stands there with her
    // "Look" clip, and she does not see the player yet.
    ASSERT_GE(runUntil([&] { return agent->velocity() == Vec3(0); }, 5), 0);
    EXPECT_LT(engine::distance(hexla->transform().position(), m), 1.0f);
    run(0.5f);
    EXPECT_TRUE(testing_support::field<bool>(*ai, "HexlaSearching"));
    EXPECT_EQ(agent->velocity(), Vec3(0));
    auto* clips = w().findPath("HexlaParent/animationHolder")->getComponent<engine::Animation>();
    EXPECT_TRUE(clips->isPlaying("Look"));
    EXPECT_FALSE(testing_support::field<bool>(*ai, "seePlayer"));

    // The player comes through the door from the back into the kitchen, in her view through the
    // kitchen doorway, within her search.
    app::Driver d(w());
    ASSERT_TRUE(d.startAt(Vec3(15.2f, 0, 2.6f)));
    double seen = -1, t0 = w().time().time;
    while (w().time().time - t0 < 6 && seen < 0) {
        w().step(1.0f / 60);
        d.frame(1.0f / 60);
        if (testing_support::field<bool>(*ai, "seePlayer")) seen = w().time().time - t0;
    }
    d.stop();
    ASSERT_GE(seen, 0) << "she never saw the player at " << player()->transform().position().x << ", "
                       << player()->transform().position().z;

    // The sight starts the hunt: the search is called off, she chases the player at her chase speed.
    w().step(0.02f);
    EXPECT_TRUE(testing_support::field<bool>(*ai, "huntPlayer"));
    EXPECT_TRUE(testing_support::field<bool>(*ai, "hexlaIsFollow"));
    EXPECT_FALSE(testing_support::field<bool>(*ai, "HexlaSearching") ||
                 testing_support::field<bool>(*ai, "startTimerSearch"));
    EXPECT_EQ(targetName(), "Player");
    EXPECT_FLOAT_EQ(agent->speed, 4.3f);

    // And within the catch distance of her eye she catches.
    double caught = runUntil([&] { return testing_support::field<bool>(*ai, "playerGetCaught"); }, 10);
    ASSERT_GE(caught, 0) << "no catch; the distance is " << testing_support::field<float>(*ai, "distance");
    EXPECT_TRUE(testing_support::field<bool>(*ai, "attackingPlayer"));
    EXPECT_LT(testing_support::field<float>(*ai, "distance"), testing_support::field<float>(*ai, "attackDistance"));
    EXPECT_TRUE(clips->isPlaying("Hit_d1"));
    run(1.0f);
    EXPECT_EQ(agent->velocity(), Vec3(0));  // she stands over the caught player
    EXPECT_TRUE(testing_support::field<bool>(*ai, "playerGetCaught"));
}
