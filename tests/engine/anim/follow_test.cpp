// An object that rides along with another while it stays where it is in the hierarchy.

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "support/test_world.h"

namespace {

TEST(Follow, RidesAlongAtItsOwnPlaceUntilDetachedFromTheFollower) {
    testing_support::TestWorld t;
    auto errors = t.load(R"({"objects": [
      {"name": "Car", "position": [10, 0, 5]},
      {"name": "Lids", "position": [10, 1, 3], "components": [{"type": "Follow", "target": "Car"}],
       "children": [{"name": "Bonnet", "position": [0, 0.5, 0]}, {"name": "Boot", "position": [0, 0.5, 4]}]}]})");
    ASSERT_TRUE(errors.empty()) << errors.front();
    t.step();
    engine::Transform& car = t.find("Car")->transform();
    engine::GameObject* boot = t.path("Lids/Boot");
    car.setPosition({10, 0, 1});
    car.setEulerAngles({0, 90, 0});  // a quarter turn: +Z becomes +X
    t.step();
    // The lids were 2 m behind the car's centre (-Z), a metre up; turned, that is 2 m to -X.
    EXPECT_NEAR(glm::distance(t.find("Lids")->transform().position(), engine::Vec3(8, 1, 1)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(t.path("Lids/Bonnet")->transform().position(), engine::Vec3(8, 1.5f, 1)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(boot->transform().position(), engine::Vec3(12, 1.5f, 1)), 0, 1e-4f);
    EXPECT_EQ(t.find("Lids")->transform().parent(), nullptr) << "it keeps its place in the hierarchy";

    boot->transform().detach();
    car.setPosition({10, 0, 9});
    t.step();
    EXPECT_NEAR(glm::distance(boot->transform().position(), engine::Vec3(12, 1.5f, 1)), 0, 1e-4f) << "off, it stays";
    EXPECT_NEAR(t.path("Lids/Bonnet")->transform().position().z, 9, 1e-4f);
}

}  // namespace
