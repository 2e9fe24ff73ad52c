// The flying head in the attic, played from its walkthrough: the bats the player lets out at the
// head of the attic stairs carry the head's starter, which brings the head out 5 s later; the
// head cries out and its clip flashes its scare face once, for a tenth of a second, and its remover
// takes it away 1 s after it came out.

#include <gtest/gtest.h>

#include <string>

#include "support/walkthrough_play.h"

using testing_support::firstAt;
using testing_support::play;
using testing_support::Played;
using testing_support::playedThrough;
using testing_support::shipped;
using testing_support::soundAt;

TEST(FlyingHeadWalkthrough, TheHeadComesOutFiveSecondsAfterTheBatsFlashesItsFaceAndIsGone) {
    Played r = play(shipped("flying_head.json"), "flying-head");
    ASSERT_TRUE(playedThrough(r, "flying_head.json"));

    double bats = firstAt(r, "Hazards/Bats", true);
    ASSERT_GT(bats, 0) << "the bats never came out";
    double shown = firstAt(r, "FlyingHead", true);
    ASSERT_GT(shown, 0) << "the head never came out";
    EXPECT_NEAR(shown - bats, 5.0, 0.05) << "5 s after its starter came on with the bats";
    double gone = firstAt(r, "FlyingHead", false, shown);
    ASSERT_GT(gone, 0);
    EXPECT_NEAR(gone - shown, 1.0, 0.05) << "its remover starts as it comes out";
    EXPECT_EQ(firstAt(r, "FlyingHead.MomHead.faceNot", nullptr, shown), gone) << "destroyed, not hidden";
    EXPECT_NEAR(soundAt(r, "scarySound"), shown, 0.02) << "it cries out as it comes";

    // The face: on at the head's first frame, off a tenth of a second later, and only once.
    const std::string face = "FlyingHead/Figure/ScareFace";
    int flashes = 0;
    for (auto& e : r.trace) flashes += e["kind"] == "active" && e["object"] == face && e["active"] == true;
    EXPECT_EQ(flashes, 1);
    double on = firstAt(r, face, true), off = firstAt(r, face, false, on);
    EXPECT_NEAR(on, shown, 0.05) << "the clip's first frame asks for it";
    EXPECT_NEAR(off - on, 0.1, 0.02);
    EXPECT_NEAR(firstAt(r, "FlyingHead.MomHead.faceNot", true), off, 0.02);
    EXPECT_LT(off, gone);
}
