// The hunt, the catch and its edge cases, and the hunt music it drives.

#include "tests/game/hexla/hexla_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_test;

// Each difficulty gets a fresh world, so no hunt carries over. At least one entry must spell out
// std::pair, since bare braces give the loop no type to deduce.
TEST(HexlaHunt, ASightStartsTheHuntAtTheChaseSpeedOfTheDifficulty) {
    for (auto [diff, speed] : {std::pair{0, 4.3f}, {1, 3.0f}, {3, 7.0f}}) {
        HexlaWorld h;
        h.settings("DiffData", diff);
        h.wake();
        // The sighting is written straight into her state, so the test does not depend on her eye
        // rays.
        testing_support::setField(*h.ai, "seePlayer", true);
        h.steps(1);
        EXPECT_TRUE(testing_support::field<bool>(*h.ai, "huntPlayer") &&
                    testing_support::field<bool>(*h.ai, "hexlaIsFollow"))
            << diff;
        EXPECT_EQ(h.target(), &h.player->transform()) << diff;
        EXPECT_FLOAT_EQ(h.agent->speed, speed) << diff;
        EXPECT_FLOAT_EQ(h.agent->stoppingDistance, 2) << diff;
    }
}

// The two waits bracket the limit: still following at 5.9 s, finished by 6.1 s.
TEST(HexlaHunt, SixSecondsWithoutSightEndInASearchWhereSheStands) {
    HexlaWorld h;
    h.wake();
    testing_support::setField(*h.ai, "seePlayer", true);
    h.steps(1);
    testing_support::setField(*h.ai, "seePlayer", false);
    h.seconds(5.9f);
    EXPECT_TRUE(testing_support::field<bool>(*h.ai, "hexlaIsFollow"));
    h.seconds(0.2f);
    EXPECT_FALSE(testing_support::field<bool>(*h.ai, "hexlaIsFollow"));
    EXPECT_FALSE(testing_support::field<bool>(*h.ai, "huntPlayer"));
    EXPECT_TRUE(testing_support::field<bool>(*h.ai, "HexlaSearching"));
    // The speed is read one step after the flags, so she need not stop in the very step the search
    // begins.
    h.steps(1);
    EXPECT_FLOAT_EQ(h.agent->speed, 0);

    // While the player carries the teddy the hunt does not end by loss of sight.
    HexlaWorld t;
    t.wake();
    // The test never sets seePlayer on this world, and 10 s is well past the six-second limit, so
    // the teddy flag is what has to hold the chase.
    testing_support::setField(*t.ai, "playerHaveTeddy", true);
    t.seconds(10);
    EXPECT_TRUE(testing_support::field<bool>(*t.ai, "hexlaIsFollow"));
}

TEST(HexlaHunt, CatchDistanceIsFourOffTheStairsAndFourAndAHalfOnThem) {
    struct Case {
        float metres, attack;
        bool caught;
    } cases[] = {{3.9f, 4, true}, {4.1f, 4, false}, {4.1f, 4.5f, true}};
    // The same 4.1 m is a miss at an attack distance of 4 and a catch at 4.5. The stairs are not
    // staged: attackDistance is written directly, so this covers the comparison and not what
    // changes the value.
    for (auto c : cases) {
        HexlaWorld h(json{{"playerCaughtLastTime", false}});
        h.wake();
        testing_support::setField(*h.ai, "attackDistance", c.attack);
        Vec3 eye = h.t.find("hexlaEye")->transform().position();
        // The reach is measured from her eye to the camera, not between the two bodies. An offset
        // along one axis makes that distance exactly c.metres.
        h.camera->transform().setPosition(eye + Vec3(c.metres, 0, 0));
        testing_support::setField(*h.ai, "seePlayer", true);
        h.steps(1);
        EXPECT_EQ(testing_support::field<bool>(*h.ai, "playerGetCaught"), c.caught) << c.metres << " " << c.attack;
        EXPECT_EQ(testing_support::field<bool>(*h.caught, "hexlaTakePlayer"), c.caught) << c.metres;
        EXPECT_EQ(testing_support::field<bool>(*h.caught, "startFOV"), c.caught) << c.metres;
    }
}

TEST(HexlaHunt, APlayerWhoDivesUnderABedInSightIsLeftToTheBedCheck) {
    // Caught under the bed by the catch test, no capture would ever start and she would stand
    // for the rest of the day.
    HexlaWorld h;
    h.wake();
    Vec3 eye = h.t.find("hexlaEye")->transform().position();
    // At 2 m the player is well within catching reach; the full catch test uses the same distance
    // and is caught. Only the bed flags make the difference here.
    h.camera->transform().setPosition(eye + Vec3(2, 0, 0));
    testing_support::setField(*h.ai, "seePlayer", true);
    testing_support::setField(*h.ai, "playerHidingUnderBed", true);
    // The general hiding flag and the flag of the particular bed are set together, as she needs to
    // know which bed to go to.
    testing_support::setField(*h.ai, "hidingUnderBed2", true);
    h.steps(1);
    EXPECT_FALSE(testing_support::field<bool>(*h.ai, "playerGetCaught"));
    EXPECT_FALSE(testing_support::field<bool>(*h.ai, "seePlayer"));  // the bed's stand point is now her target
}

TEST(HexlaHunt, TheFullCatchInTheOpenStrikesThenHurts) {
    HexlaWorld h;
    h.wake();
    Vec3 eye = h.t.find("hexlaEye")->transform().position();
    h.camera->transform().setPosition(eye + Vec3(2, 0, 0));
    testing_support::setField(*h.ai, "seePlayer", true);
    h.steps(1);
    // Taken after the step that started the attack, so both delays below count from the end of
    // that step, with 0.04 s allowed for frame rounding.
    double t0 = h.t.world->time().time;
    ASSERT_TRUE(testing_support::field<bool>(*h.ai, "attackingPlayer"));
    EXPECT_TRUE(h.anim->isPlaying("Hit_d1"));
    EXPECT_TRUE(testing_support::field<bool>(*h.caught, "hexlaTakePlayer"));
    double hurt = -1;
    // Polls frame by frame for at most 60 steps. If the overlay never shows, hurt stays at -1 and
    // the timing check fails.
    for (int i = 0; i < 60 && hurt < 0; ++i) {
        h.steps(1);
        if (h.hitShown()) hurt = h.t.world->time().time;
    }
    EXPECT_NEAR(hexla_test::firstStart(h.t, "hit") - t0, 0.6, 0.04);  // her blow lands
    EXPECT_NEAR(hurt - t0, 0.9, 0.04);                                // the hit overlay shows
    EXPECT_FLOAT_EQ(h.agent->speed, 0);

    HexlaWorld d(json{{"dontHitPlayer", true}});
    d.wake();
    eye = d.t.find("hexlaEye")->transform().position();
    d.camera->transform().setPosition(eye + Vec3(2, 0, 0));
    testing_support::setField(*d.ai, "seePlayer", true);
    // 1.2 s is past the 0.9 s at which the overlay shows in the first half, so its absence means
    // no blow rather than one still to come. The catch itself is still recorded.
    d.seconds(1.2f);
    EXPECT_TRUE(testing_support::field<bool>(*d.ai, "playerGetCaught"));
    EXPECT_FALSE(testing_support::field<bool>(*d.caught, "hexlaTakePlayer"));
    EXPECT_FALSE(d.hitShown());
    // A negative start time means the sound was never played.
    EXPECT_LT(hexla_test::firstStart(d.t, "hit"), 0);
}

TEST(HexlaHunt, TheShortCatchPutsAPlayerHiddenInACoffinBackIntoTheWorld) {
    // The capture runs on the player object, which is switched off while it lies in the coffin.
    HexlaWorld h(json{{"playerCaughtLastTime", false},
                      {"Player", "Player"},
                      {"player", "Player"},
                      {"PlayerCoffinPos", "CoffinOut"},
                      {"coffintargetTemp4", "CoffinStand"},
                      {"coffinHead1", "CoffinHead"}},
                 json::array({{{"name", "CoffinOut"}, {"position", {10, 0, 10}}},
                              {{"name", "CoffinStand"}, {"position", {21, 0, 20}}},
                              {{"name", "CoffinHead"}}}));
    h.wake();
    testing_support::setField(*h.ai, "seePlayer", true);
    // The hunt has to be running before the player hides, so the sighting gets a step of its own
    // ahead of the coffin flags.
    h.steps(1);
    testing_support::setField(*h.ai, "playerHidingInCoffin", true);
    testing_support::setField(*h.ai, "hidingInCoffin4", true);
    // Switched off by hand, as lying in the coffin would do it; the check on activeSelf below then
    // proves that the capture switched the player on again.
    h.player->setActive(false);
    h.steps(1);
    EXPECT_EQ(h.targetName(), "CoffinStand");
    // By now the player has been moved to CoffinOut at (10, 0, 10) and the coffin's head object is
    // off.
    h.seconds(3.2f);
    EXPECT_TRUE(h.player->activeSelf());
    EXPECT_FALSE(h.t.path("CoffinHead")->activeSelf());
    EXPECT_LT(engine::distance(h.player->transform().position(), Vec3(10, 0, 10)), 1e-3f);
    EXPECT_TRUE(testing_support::field<bool>(*h.caught, "hexlaTakePlayer"));
}

TEST(HexlaHunt, HuntMusicFadesInOnAHuntInNightmareModeAndOutAfter) {
    HexlaWorld h;
    h.settings("NightMareOnOff", 1);
    h.wake();
    auto* src = h.t.find("HuntMusic")->getComponent<engine::AudioSource>();
    // Starts the fade from a known level. Reaching 0.7 between 3.4 and 3.6 s works out at about
    // 0.2 a second.
    src->setVolume(0);
    testing_support::setField(*h.ai, "seePlayer", true);
    h.steps(1);
    EXPECT_TRUE(h.music->startFade);
    h.seconds(3.4f);
    EXPECT_LT(src->volume(), 0.7f);
    EXPECT_TRUE(src->isPlaying());
    h.seconds(0.2f);
    EXPECT_FLOAT_EQ(src->volume(), 0.7f);
    EXPECT_TRUE(h.music->musicOn);
    testing_support::setField(*h.ai, "seePlayer", false);
    // Losing sight does not stop the music at once: the hunt first runs out its six seconds, and
    // only then does startFade drop.
    h.seconds(6.1f);
    EXPECT_FALSE(testing_support::field<bool>(*h.ai, "huntPlayer"));
    EXPECT_FALSE(h.music->startFade);
    // The fade out is slower than the fade in, and the check allows it about 7 s from 0.7 down to
    // silence, after which the source must have stopped.
    h.seconds(7.1f);
    EXPECT_FLOAT_EQ(src->volume(), 0);
    EXPECT_FALSE(src->isPlaying());

    // Without nightmare mode the hunt leaves the music alone.
    HexlaWorld n;
    // The same sighting as above with NightMareOnOff left unset, so the setting is the only
    // difference.
    n.wake();
    testing_support::setField(*n.ai, "seePlayer", true);
    n.steps(1);
    EXPECT_FALSE(n.music->startFade);
}
