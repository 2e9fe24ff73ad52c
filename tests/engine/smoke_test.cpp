/*
 * Loads a one-object scene, steps the world and finds the object.
 */
#include <gtest/gtest.h>

#include "support/test_world.h"

TEST(Smoke, EmptyWorldSteps) {
    testing_support::TestWorld t;
    EXPECT_TRUE(t.load(R"({"objects": [{"name": "A"}]})").empty());
    t.step(10);
    EXPECT_NE(t.find("A"), nullptr);
}
