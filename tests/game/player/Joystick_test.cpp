#include "game/player/Joystick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/elements.h"
#include "support/test_world.h"

using game::Joystick;
using game::JoystickShared;

namespace {

// One pad with a zone from (100, 100) to (300, 300): half the zone is 100 px.
const char* kPad = R"({"objects": [
  {"name": "Main Camera", "components": [{"type": "Footsteps"}]},
  {"name": "Pad", "components": [{"type": "Image"},
    {"type": "Joystick", "touchPad": true, "touchZone": [100, 100, 200, 200]}]}
]})";

// Two pads whose zones overlap around (250, 250).
const char* kTwoPads = R"({"objects": [
  {"name": "Main Camera", "components": [{"type": "Footsteps"}]},
  {"name": "PadA", "components": [{"type": "Joystick", "touchPad": true, "touchZone": [100, 100, 200, 200]}]},
  {"name": "PadB", "components": [{"type": "Joystick", "touchPad": true, "touchZone": [200, 200, 200, 200]}]}
]})";

struct PadWorld : testing_support::TestWorld {
    explicit PadWorld(const char* scene = kPad) {
        auto errors = load(scene);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
        step();
    }
    Joystick* pad(const std::string& name = "Pad") { return find(name)->getComponent<Joystick>(); }
    engine::Input& in() { return world->input(); }
};

}  // namespace

TEST(Joystick, LatchesOnlyAFingerThatLandsInsideTheZone) {
    PadWorld w;
    Joystick* p = w.pad();

    // Lands outside and is dragged in: never latched.
    w.in().touchDown(0, {50, 50});
    w.step();
    w.in().touchMove(0, {150, 150});
    w.step(3);
    EXPECT_FALSE(p->IsFingerDown());
    EXPECT_EQ(p->position, engine::Vec2(0));
    w.in().touchUp(0, {150, 150});
    w.step(30);

    // Lands inside: latched, one tap.
    auto* image = w.find("Pad")->getComponent<engine::Image>();
    EXPECT_FLOAT_EQ(image->alpha(), 0.025f);
    w.in().touchDown(1, {150, 150});
    w.step();
    EXPECT_TRUE(p->IsFingerDown());
    EXPECT_EQ(p->tapCount, 1);
    EXPECT_FLOAT_EQ(image->alpha(), 0.15f);

    // Half the zone to the right is full deflection; further stays at 1.
    w.in().touchMove(1, {250, 150});
    w.step();
    EXPECT_FLOAT_EQ(p->position.x, 1.0f);
    EXPECT_FLOAT_EQ(p->position.y, 0.0f);
    w.in().touchMove(1, {400, 100});
    w.step();
    EXPECT_FLOAT_EQ(p->position.x, 1.0f);
    EXPECT_FLOAT_EQ(p->position.y, -0.5f);

    // Lifting releases it.
    w.in().touchUp(1, {400, 100});
    w.step();
    EXPECT_FALSE(p->IsFingerDown());
    EXPECT_EQ(p->position, engine::Vec2(0));
    EXPECT_TRUE(p->havestopped);
    EXPECT_FLOAT_EQ(image->alpha(), 0.025f);
}

TEST(Joystick, APadWithASpriteTakesItsComputedZone) {
    testing_support::TestWorld t;
    t.assets.put<engine::Texture>("ring", std::make_shared<engine::Texture>(engine::Texture{"ring", {}, {}}));
    t.world->input().setScreenSize(1920, 1080);
    ASSERT_TRUE(t.load(R"({"objects": [{"name": "Pad", "components": [{"type": "Image", "sprite": "ring"},
      {"type": "Joystick", "touchPad": true, "touchZone": [0, 0, 10, 10]}]}]})")
                    .empty());
    t.step();
    auto* p = t.find("Pad")->getComponent<Joystick>();
    EXPECT_NEAR(p->touchZone.x, 172.8f, 1e-3f);
    EXPECT_NEAR(p->touchZone.y, 140.4f, 1e-3f);
    EXPECT_NEAR(p->touchZone.width, 249.6f, 1e-3f);
    EXPECT_NEAR(p->touchZone.height, 249.6f, 1e-3f);
}

TEST(Joystick, TapWindowCountsTapsWithinPointThreeSeconds) {
    struct Case {
        int gapFrames;  // between the two landings, at 60 frames per second
        int first, second;
    };
    const Case cases[] = {
        {15, 1, 2},  // 0.25 s apart: a double tap
        {21, 1, 1},  // 0.35 s apart: two single taps
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gapFrames);
        PadWorld w;
        Joystick* p = w.pad();
        w.in().touchDown(0, {150, 150});
        w.step();
        EXPECT_EQ(p->tapCount, c.first);
        w.in().touchUp(0, {150, 150});
        w.step(c.gapFrames - 1);
        w.in().touchDown(0, {150, 150});
        w.step();
        EXPECT_EQ(p->tapCount, c.second);
        w.in().touchUp(0, {150, 150});
        // Once the window has run out the count falls to 0.
        w.step(30);
        EXPECT_EQ(p->tapCount, 0);
    }
}

TEST(Joystick, DeadZoneWithAndWithoutNormalise) {
    struct Case {
        bool normalize;
        float dragX;  // pixels; 100 px is a raw 1
        float expected;
    };
    const Case cases[] = {
        {true, 60, 0.5f}, {true, -60, -0.5f}, {true, 10, 0.0f}, {true, 100, 1.0f}, {false, 60, 0.6f}, {false, 10, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragX);
        PadWorld w;
        Joystick* p = w.pad();
        p->deadZone = {0.2f, 0.2f};
        p->normalize = c.normalize;
        w.in().touchDown(0, {200, 200});
        w.step();
        w.in().touchMove(0, {200 + c.dragX, 200});
        w.step();
        EXPECT_NEAR(p->position.x, c.expected, 1e-5f);
        EXPECT_FLOAT_EQ(p->position.y, 0.0f);
    }
}

TEST(Joystick, APadThatLatchesAFingerReleasesItFromTheOthers) {
    PadWorld w(kTwoPads);
    Joystick* a = w.pad("PadA");
    Joystick* b = w.pad("PadB");
    // Lands where the zones overlap: the last pad to latch keeps it, the other lets go.
    w.in().touchDown(0, {250, 250});
    w.step();
    EXPECT_NE(a->IsFingerDown(), b->IsFingerDown());
    // A finger in A's zone alone leaves B's latch alone.
    w.in().touchDown(1, {120, 120});
    w.step();
    EXPECT_TRUE(a->IsFingerDown());
    EXPECT_TRUE(b->IsFingerDown());
}

TEST(Joystick, SharedListIsRebuiltAfterASceneReload) {
    PadWorld w(kTwoPads);
    w.world->setSceneLoader([&](engine::World&, const std::string&) { return w.load(kTwoPads).empty(); });
    for (int load = 0; load < 3; ++load) {
        ASSERT_TRUE(w.world->loadSceneNow("Scene"));
        w.step();
        // Only the pads of the scene now loaded are in the list.
        auto& shared = JoystickShared::of(*w.world);
        ASSERT_EQ(shared.joysticks.size(), 2u);
        for (auto& ref : shared.joysticks) EXPECT_NE(ref.get(), nullptr);
        // ...and they still release each other's fingers.
        w.in().touchDown(0, {250, 250});
        w.step();
        EXPECT_NE(w.pad("PadA")->IsFingerDown(), w.pad("PadB")->IsFingerDown());
        w.in().touchUp(0, {250, 250});
        w.step(30);
    }
}

TEST(Joystick, OutsideTouchPadModeItNeverLatches) {
    PadWorld w;
    Joystick* p = w.pad();
    p->touchPad = false;
    w.in().touchDown(0, {150, 150});
    w.step();
    w.in().touchMove(0, {250, 150});
    w.step();
    EXPECT_FALSE(p->IsFingerDown());
    EXPECT_EQ(p->tapCount, 0);
    EXPECT_EQ(p->position, engine::Vec2(0));
}
