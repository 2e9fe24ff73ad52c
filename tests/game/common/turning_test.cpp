// Turning a direction towards another a step at a time: the step's size, the last step onto the
// target, a direction that cannot turn, and a target right behind.

#include "game/common/turning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using engine::Vec3;

namespace {

float angleBetween(Vec3 a, Vec3 b) {
    return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}

}  // namespace

TEST(RotateTowards, TurnsByTheStepAtMostAndLandsOnTheTargetMadeUnit) {
    struct Row {
        const char* what;
        Vec3 from, to;
        float step;
        float turned;  // the angle from `from` after the step
        float left;    // the angle still to go
    } rows[] = {
        {"a quarter turn, a step of 0.3", engine::kForward, engine::kRight, 0.3f, 0.3f, 1.5708f - 0.3f},
        {"the last step", engine::kForward, Vec3(1, 0, 1) * 5.0f, 1.0f, 0.7854f, 0},
        {"level, right behind", engine::kForward, -engine::kForward, 0.5f, 0.5f, 3.1416f - 0.5f},
        {"looking up, right behind", engine::kUp, -engine::kUp, 0.5f, 0.5f, 3.1416f - 0.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Vec3 r = game::rotateTowards(row.from, row.to, row.step);
        EXPECT_NEAR(glm::length(r), 1, 1e-4f);
        EXPECT_NEAR(angleBetween(row.from, r), row.turned, 1e-3f);
        EXPECT_NEAR(angleBetween(r, row.to), row.left, 1e-3f);
    }
}

// A level direction with its target right behind turns round level, as a figure or a view
// turning to the player would: never over the top.
TEST(RotateTowards, ALevelDirectionTurnsRoundLevelToATargetRightBehind) {
    Vec3 r = engine::kForward;
    for (int i = 0; i < 10; ++i) {
        r = game::rotateTowards(r, -engine::kForward, 0.4f);
        EXPECT_NEAR(r.y, 0, 1e-5f) << "step " << i;
    }
    EXPECT_NEAR(angleBetween(r, -engine::kForward), 0, 1e-3f);
}

TEST(RotateTowards, AZeroDirectionOnEitherSideLeavesTheDirectionAsItIs) {
    EXPECT_EQ(game::rotateTowards(Vec3(0), engine::kRight, 1), Vec3(0));
    EXPECT_EQ(game::rotateTowards(Vec3(0, 0, 2), Vec3(0), 1), Vec3(0, 0, 2));
}
