// Every part of the car way out can be reached and used in the house as shipped: from the first
// bedroom the driver walks the player to each loose part in each of the places it may lie, to the
// bonnet, to each spot on the engine once the bonnet is up, to the fuel tank and to the garage
// port and its padlock, and the view comes to rest on it with the prompt that goes with it. The
// spark plug lies in the crow's cage, reached while the crow eats (the car's walkthrough).

#include <gtest/gtest.h>

#include "tests/game/items/house_items.h"

using namespace items_test;

namespace {

struct Reach {
    const char* target;  // an object path
    const char* prompt;  // what shows while the view rests on it
    const char* place;   // the random place to switch on first, or nullptr
    bool bonnetUp;       // the spot lies under the bonnet
};

constexpr const char* kPick = "HUD/PickUpButton";
constexpr const char* kDoor = "HUD/OpenDoorButton";
constexpr const char* kBonnet = "Openables/Motorhuv/Door";

const Reach kReaches[] = {
    {"Items/CylinderHead", kPick, nullptr, false},
    {"Items/Wrench", kPick, nullptr, false},
    {"Items/CarBattery", kPick, nullptr, false},
    {"KeyPlace/KeyPlace1/CarKey", kPick, "KeyPlace/KeyPlace1", false},
    {"KeyPlace/KeyPlace2/CarKey", kPick, "KeyPlace/KeyPlace2", false},
    {"KeyPlace/KeyPlace3/CarKey", kPick, "KeyPlace/KeyPlace3", false},
    {"DunkPlace/DunkPlace1/GasCan", kPick, "DunkPlace/DunkPlace1", false},
    {"DunkPlace/DunkPlace2/GasCan", kPick, "DunkPlace/DunkPlace2", false},
    {"DunkPlace/DunkPlace3/GasCan", kPick, "DunkPlace/DunkPlace3", false},
    {"DunkPlace/DunkPlace4/GasCan", kPick, "DunkPlace/DunkPlace4", false},
    {kBonnet, kDoor, nullptr, false},
    {"Targets/CarParts/TopplockPlace", kPick, nullptr, true},
    {"Targets/CarParts/CarBatteryPlace", kPick, nullptr, true},
    {"Targets/CarParts/SparkPlugPlace", kPick, nullptr, true},
    {"Targets/CarParts/HeadBolt1", kPick, nullptr, true},
    {"Targets/CarParts/HeadBolt2", kPick, nullptr, true},
    {"Targets/CarParts/HeadBolt3", kPick, nullptr, true},
    {"Targets/CarParts/HeadBolt4", kPick, nullptr, true},
    {"Targets/CarParts/HeadBolt5", kPick, nullptr, true},
    {"Targets/CarParts/HeadBolt6", kPick, nullptr, true},
    {"Targets/CarParts/FuelTank", "HUD/MittenRing", nullptr, false},  // the tank shows only the ring
    {"Targets/GaragePortLock", kPick, nullptr, false},
    {"UseRayPieces/GaragePortDoor/PortLock", kDoor, nullptr, false},
};

struct ReachCarPart : ::testing::TestWithParam<Reach> {};

bool walkAndLook(House& h, const char* path) {
    std::string p = path;
    engine::GameObject* o = p.find('/') == std::string::npos ? h.w().find(p) : h.w().findPath(p);
    return o && h.walkTo(*o) && h.lookAt(*o);
}

TEST_P(ReachCarPart, TheDriverReachesItAndTheViewRestsOnIt) {
    const Reach& r = GetParam();
    House h(1);
    if (r.place) h.w().findPath(r.place)->setActive(true);
    h.step();
    if (r.bonnetUp) {
        ASSERT_TRUE(walkAndLook(h, kBonnet)) << h.failure;
        h.step(2);
        ASSERT_TRUE(h.shown(kDoor)) << "the bonnet offers the door button";
        h.click(kDoor);
        h.step(90);
    }
    ASSERT_TRUE(walkAndLook(h, r.target)) << h.failure;
    h.step(2);
    EXPECT_TRUE(h.shown(r.prompt)) << r.prompt;
}

INSTANTIATE_TEST_SUITE_P(House, ReachCarPart, ::testing::ValuesIn(kReaches), [](const auto& info) {
    std::string name = info.param.target;
    std::string out;
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c))) out += c;
    return out;
});

}  // namespace
