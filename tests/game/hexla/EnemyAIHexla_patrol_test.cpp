// Her record, start-up and the calm half of her step: waypoints, the wait, the walk to a noise
// marker and the search there.

#include <map>

#include "tests/game/hexla/hexla_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_test;

TEST(HexlaPatrol, DrawsMapTwoByTwoOntoTheSixteenWaypointsEvenly) {
    HexlaWorld h;
    h.wake();
    const std::pair<int, const char*> cases[] = {{1, "Nav1"},  {2, "Nav1"},   {3, "Nav2"},
                                                 {17, "Nav9"}, {31, "Nav16"}, {32, "Nav16"}};
    for (auto [draw, name] : cases) {
        // newNav() goes by the draw already standing in the number field, which lets the test
        // choose it. Draws 2n-1 and 2n lead to waypoint n: 17 gives (17 + 1) / 2 = Nav9, while 31
        // and 32 share Nav16.
        testing_support::setField(*h.ai, "number", static_cast<float>(draw));
        h.ai->newNav();
        EXPECT_EQ(h.targetName(), name) << "draw " << draw;
    }
    // The end of each wait draws again: over many waits each waypoint gets about a sixteenth.
    std::map<std::string, int> count;
    // With waypointStop set and the timer at 10 she is at the end of her wait, so one step is one
    // fresh draw. 3200 draws over 16 waypoints average 200 each with a standard deviation of about
    // 14; a margin of 60 is over four deviations, so chance rarely breaks it.
    for (int i = 0; i < 3200; ++i) {
        testing_support::setField(*h.ai, "waypointStop", true);
        testing_support::setField(*h.ai, "timer", 10);
        h.steps(1);
        ++count[h.targetName()];
    }
    // The map holds only names that came up, so its size is checked first: a waypoint left out of
    // the draw would have no entry for the loop to find too low.
    ASSERT_EQ(count.size(), 16u);
    for (auto& [name, n] : count) EXPECT_NEAR(n, 200, 60) << name;
}

TEST(HexlaPatrol, ChaseSpeedsByDifficultyAndPatrolSpeedInEvery) {
    struct Case {
        int diff;
        float var, anim;
    } cases[] = {{0, 4.3f, 2.0f}, {1, 3.0f, 1.5f}, {2, 5.0f, 2.7f}, {3, 7.0f, 3.3f}, {4, 4.3f, 2.0f}, {9, 1.5f, 0.5f}};
    for (auto c : cases) {
        // The record's 1.5 and 0.5 match no difficulty's pair. Seeing them on 9 shows that an
        // unknown difficulty leaves the record alone; 0 to 4 overwrite it.
        HexlaWorld h(json{{"hexlasVarSpeed", 1.5}, {"hexlasAnimSpeed", 0.5}});
        h.settings("DiffData", c.diff);
        h.wake();
        h.steps(10);
        EXPECT_FLOAT_EQ(testing_support::field<float>(*h.ai, "hexlasVarSpeed"), c.var) << c.diff;
        EXPECT_FLOAT_EQ(testing_support::field<float>(*h.ai, "hexlasAnimSpeed"), c.anim) << c.diff;
        EXPECT_FLOAT_EQ(h.agent->speed, 1.2f) << c.diff;
        EXPECT_FLOAT_EQ(h.anim->state("Walk")->speed, 0.9f) << c.diff;
        EXPECT_TRUE(h.anim->isPlaying("Walk")) << c.diff;
    }
}

TEST(HexlaPatrol, ArrivesInsideFiveMetresAndWaitsTenSecondsForTheNextWaypoint) {
    // The limit itself lies outside: at 4.9 m one step starts the wait, at exactly 5.0 m it does
    // not.
    for (float d : {4.9f, 5.0f}) {
        HexlaWorld h;
        h.wake();
        engine::Transform* goal = h.target();
        ASSERT_NE(goal, nullptr);
        h.putHexla(goal->position() + Vec3(d, 0, 0));
        testing_support::setField(*h.ai, "waypointStart", true);
        h.steps(1);
        EXPECT_EQ(testing_support::field<bool>(*h.ai, "waypointStop"), d < 5) << d;
    }
    HexlaWorld h;
    h.wake();
    h.putHexla(h.target()->position() + Vec3(1, 0, 0));
    h.steps(2);
    ASSERT_TRUE(testing_support::field<bool>(*h.ai, "waypointStop"));
    h.seconds(5);
    EXPECT_TRUE(h.anim->isPlaying("idle"));
    EXPECT_EQ(h.agent->velocity(), Vec3(0));
    // 5 s and 4.8 s make 9.8 s, just short of the ten, and the 0.3 s further down carries her
    // over. The clock must then have started again, so a value under 0.5 s proves the end of the
    // wait even if she is already waiting anew.
    h.seconds(4.8f);
    EXPECT_TRUE(testing_support::field<bool>(*h.ai, "waypointStop"));
    EXPECT_GT(testing_support::field<float>(*h.ai, "timer"), 9.7f);
    h.seconds(0.3f);
    // The wait ended and a new waypoint was drawn (she waits again at once only if the draw gave
    // the one she stands at).
    EXPECT_LT(testing_support::field<float>(*h.ai, "timer"), 0.5f);
    EXPECT_EQ(h.target(), h.ai->waypoint(game::EnemyAIHexla::waypointOfDraw(
                              static_cast<int>(testing_support::field<float>(*h.ai, "number")))));
}

TEST(HexlaPatrol, HurriesToTheNewestMarkerSearchesEightSecondsAndLaughs) {
    HexlaWorld h;
    h.wake();
    GameObject* m = h.marker(Vec3(20, 0, 32));
    h.ai->hearNoise(true, true);
    h.steps(1);
    EXPECT_EQ(h.targetName(), "TempNavObjects(Clone)");
    // The noise is answered over two steps: her target is checked after the first, her chase speed
    // and quicker walk after the second.
    h.steps(1);
    EXPECT_FLOAT_EQ(h.agent->speed, 4.3f);
    EXPECT_FLOAT_EQ(h.anim->state("Walk")->speed, 2.0f);

    // The cap on steps turns a walk that never arrives into a failed assertion instead of an
    // endless loop.
    int guard = 0;
    while (!testing_support::field<bool>(*h.ai, "HexlaSearching") && ++guard < 500) h.steps(1);
    ASSERT_TRUE(testing_support::field<bool>(*h.ai, "startTimerSearch"));
    EXPECT_LT(engine::distance(h.hexla->transform().position(), m->transform().position()), 5.0f);
    auto* voice = h.t.find("hexlaSounds")->getComponent<engine::AudioSource>();
    h.seconds(7.9f);
    EXPECT_TRUE(testing_support::field<bool>(*h.ai, "HexlaSearching"));
    EXPECT_TRUE(h.anim->isPlaying("Look"));
    EXPECT_TRUE(voice->oneShots().empty());
    h.seconds(0.2f);
    EXPECT_FALSE(testing_support::field<bool>(*h.ai, "HexlaSearching"));
    EXPECT_FALSE(testing_support::field<bool>(*h.ai, "hexlaHearObject"));
    EXPECT_EQ(h.targetName().rfind("Nav", 0), 0u);
    EXPECT_FLOAT_EQ(h.agent->speed, 1.2f);
    EXPECT_EQ(voice->oneShots().size(), 1u);
    // The marker is gone with the clean-up of the new waypoint.
    h.steps(1);
    EXPECT_EQ(h.t.find("TempNavObjects(Clone)"), nullptr);
}

TEST(HexlaPatrol, DropsABearTrapElevenSecondsAfterASearchExceptInPractice) {
    for (int diff : {0, 4}) {
        HexlaWorld h;
        h.settings("DiffData", diff);
        h.wake();
        testing_support::setField(*h.ai, "startTimerSearch", true);
        testing_support::setField(*h.ai, "HexlaSearching", true);
        // One step from 7.99 s takes the search over its eight seconds, which spares the test the
        // walk and the wait. From there 10.9 s and 0.3 s more lie on either side of the trap's
        // eleven.
        testing_support::setField(*h.ai, "timerSearch", 7.99f);
        h.steps(1);
        ASSERT_FALSE(testing_support::field<bool>(*h.ai, "startTimerSearch"));
        h.seconds(10.9f);
        EXPECT_EQ(h.t.find("BearTrap(Clone)"), nullptr);
        h.seconds(0.3f);
        EXPECT_EQ(h.t.find("BearTrap(Clone)") != nullptr, diff != 4) << diff;
    }
}

TEST(HexlaPatrol, ANewNoiseCallsOffTheSearchAndWithOnlyAnOldMarkerSheHeadsForNav1) {
    HexlaWorld h;
    h.wake();
    h.marker(Vec3(20, 0, 22));
    h.ai->hearNoise(true, true);
    int guard = 0;
    while (!testing_support::field<bool>(*h.ai, "HexlaSearching") && ++guard < 500) h.steps(1);
    h.seconds(3);
    ASSERT_TRUE(testing_support::field<bool>(*h.ai, "HexlaSearching"));

    // A second noise: the alert stops the search and she goes at chase speed to the new marker.
    GameObject* second = h.marker(Vec3(30, 0, 30));
    // Once the second marker exists the first bears the suffix Old, so the plain name stands for
    // the newest alone.
    ASSERT_NE(h.t.find("TempNavObjects(Clone)Old"), nullptr);
    h.ai->hearNoise(true, true);
    h.steps(2);
    EXPECT_FALSE(testing_support::field<bool>(*h.ai, "HexlaSearching"));
    EXPECT_EQ(h.target(), &second->transform());
    EXPECT_FLOAT_EQ(h.agent->speed, 4.3f);

    // The newest marker is gone and only the old one lingers.
    h.t.world->destroy(second);
    h.steps(2);
    // The fallback is a fixed waypoint and not a draw, so its name can be checked exactly.
    EXPECT_EQ(h.targetName(), "Nav1");
}

TEST(HexlaPatrol, SafetyClockDropsAnUnreachableTargetAfterEightySecondsButNotThePlayer) {
    for (bool isPlayer : {false, true}) {
        HexlaWorld h(json::object(), json::array({{{"name", "OffTheMesh"}, {"position", {80, 5, 80}}}}));
        h.wake();
        GameObject* far = isPlayer ? h.player : h.t.find("OffTheMesh");
        if (isPlayer) far->transform().setPosition(Vec3(80, 5, 80));
        testing_support::setField(*h.ai, "target", far->path());
        // 79.5 s and one second more lie on either side of the eighty. With the player in the same
        // unreachable spot the target has to outlast the clock.
        h.seconds(79.5f);
        EXPECT_EQ(h.target(), &far->transform());
        h.seconds(1);
        EXPECT_EQ(h.target() == &far->transform(), isPlayer) << isPlayer;
    }
}
