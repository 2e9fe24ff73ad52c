// Hexla's rounds find a player who stands still: in each bedroom, where the game wakes the player
// and beside the other two beds, her patrol over her sixteen waypoints brings her into view of the
// player within half an hour of game time, with nobody making a noise.

#include <cstdio>
#include <ostream>

#include "tests/game/hexla/hexla_house_fixture.h"
#include "tests/support/fields.h"

using namespace hexla_house;

namespace {

struct Spot {
    const char* room;
    Vec3 at;
    float yaw;
};

void PrintTo(const Spot& s, std::ostream* os) { *os << s.room; }

class HexlaRounds : public HexlaHouse, public ::testing::WithParamInterface<Spot> {};

TEST_P(HexlaRounds, SheSeesAStillPlayerInTheRoomWithinHalfAnHour) {
    const Spot& spot = GetParam();
    run(0.1f);
    putPlayer(spot.at, spot.yaw);
    wake();
    const float frame = 0.1f;  // five fixed steps of 0.02 s a frame
    double seenAt = runUntil([&] { return testing_support::field<bool>(*ai, "seePlayer"); }, 1800, frame);
    std::printf("%s: seen after %.0f s\n", spot.room, seenAt);
    EXPECT_GE(seenAt, 0) << "she never saw the player in " << spot.room << " in half an hour";
    Vec3 p = player()->transform().position();
    EXPECT_NEAR(p.x, spot.at.x, 0.1f) << "the player stood still";
    EXPECT_NEAR(p.z, spot.at.z, 0.1f) << "the player stood still";
}

INSTANTIATE_TEST_SUITE_P(Bedrooms, HexlaRounds,
                         ::testing::Values(Spot{"TheFirstBedroomWhereThePlayerWakes", {3.2f, 3.5f, 2.0f}, 0},
                                           Spot{"TheSecondBedroomBesideTheBed", {8.7f, 3.5f, 2.2f}, 0},
                                           Spot{"TheThirdBedroomBesideTheBed", {12.8f, 3.5f, 2.0f}, 0}),
                         [](const auto& info) { return std::string(info.param.room); });

}  // namespace
