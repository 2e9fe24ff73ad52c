/*
 * Drives an on-screen stick and a drag-to-look camera with simulated touches and checks the axes
 * and angles that result. Each test builds a fresh world from one scene, sends touch events to the
 * input and steps the world so that the components take them in. Stick results are read through a
 * component that samples the axes during its own update, look results from the transforms of the
 * player and the camera. Touch positions are in pixels with y pointing up.
 */
#include "engine/ui/touch_controls.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Reads the axes in its per-frame call, as the player's controller does.
struct AxisReader : Component {
    // Holds the axes as of the last update, so a test has to step after a touch before reading it.
    Vec2 seen{0};
    void update(float) override { seen = {world().input().axis("Horizontal"), world().input().axis("Vertical")}; }
};

// Crouch is pinned to the bottom right corner and covers x 1180..1280, y 0..100 on a 1280x720
// screen, so a touch at (1230, 50) hits its middle. A sensitivity of 0.1 turns a 100 pixel drag
// into 10 degrees.
const char* kControls = R"({"objects": [
  {"name": "Reader", "components": [{"type": "AxisReader"}]},
  {"name": "Player", "children": [
    {"name": "Main Camera", "components": [{"type": "Camera"}, {"type": "TouchLook", "yawTarget": "Player", "sensitivity": 0.1}]}]},
  {"name": "Stick", "components": [{"type": "TouchStick", "zone": [0, 0, 400, 400], "radius": 100}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Crouch", "components": [{"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [100, 100]},
      {"type": "Image"}, {"type": "Button"}]}]}]})";

struct ControlsWorld : TestWorld {
    ControlsWorld(int w = 1280, int h = 720) {
        // The scene names this type, so it has to be registered before the load.
        registry.add<AxisReader>("AxisReader");
        world->input().setScreenSize(w, h);
        auto errors = load(kControls);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        step();
    }
    Vec2 axes() const { return find("Reader")->getComponent<AxisReader>()->seen; }
    Transform& player() const { return find("Player")->transform(); }
    Transform& camera() const { return find("Main Camera")->transform(); }
};

}  // namespace

TEST(TouchStick, DragInTheZoneDrivesTheAxes) {
    struct Case {
        int w, h;
        Vec2 down, drag;
        Vec2 expect;
    };
    // The offset is divided by the radius: 50 of 100 pixels gives 0.5. The drag (120, 160) is 200
    // long, twice the radius, and is cut to length 1 with its direction kept: (0.6, 0.8).
    const Case cases[] = {
        {1280, 720, {200, 200}, {50, 0}, {0.5f, 0}},
        {1280, 720, {200, 200}, {200, 0}, {1, 0}},
        {1280, 720, {200, 200}, {0, -100}, {0, -1}},
        {1280, 720, {200, 200}, {120, 160}, {0.6f, 0.8f}},  // held to the unit circle
        {1280, 720, {700, 200}, {50, 0}, {0, 0}},           // began outside the zone
        {2560, 1440, {400, 400}, {100, 0}, {0.5f, 0}},      // zone and radius scale with the screen
    };
    for (const auto& c : cases) {
        ControlsWorld t(c.w, c.h);
        auto& in = t.world->input();
        in.touchDown(3, c.down);
        t.step();
        in.touchMove(3, c.down + c.drag);
        t.step();
        EXPECT_NEAR(t.axes().x, c.expect.x, 1e-4) << c.down.x << "," << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(t.axes().y, c.expect.y, 1e-4);
        in.touchUp(3, c.down + c.drag);
        t.step();
        EXPECT_EQ(t.axes(), Vec2(0)) << "released";
    }
}

TEST(TouchStick, SwitchedOffLetsGo) {
    ControlsWorld t;
    auto& in = t.world->input();
    in.touchDown(0, {200, 200});
    t.step();
    in.touchMove(0, {300, 200});
    t.step();
    // Full tilt is asserted first, as a zero after the switch-off would otherwise prove nothing.
    ASSERT_FLOAT_EQ(t.axes().x, 1);
    // The finger is still down here; no touchUp is sent.
    t.find("Stick")->setActive(false);
    t.step();
    EXPECT_EQ(t.axes(), Vec2(0));
}

TEST(TouchLook, DragsTurnYawAndPitchOutsideOtherControls) {
    struct Case {
        const char* what;
        Vec2 down, drag;
        float yaw, pitch;
    };
    // Looking up is a negative pitch. The long drag down asks for 690 * 0.1 = 69 degrees and stops
    // at the limit of 40.
    const Case cases[] = {
        {"right", {800, 400}, {100, 0}, 10, 0},
        {"up looks up", {800, 400}, {0, 100}, 0, -10},
        {"pitch is limited", {800, 700}, {0, -690}, 0, 40},
        {"from the stick's zone", {200, 200}, {100, 0}, 0, 0},
        {"from a button", {1230, 50}, {-100, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        ControlsWorld t;
        t.find("Main Camera")->getComponent<TouchLook>()->maxPitch = 40;
        auto& in = t.world->input();
        in.touchDown(1, c.down);
        t.step();
        in.touchMove(1, c.down + c.drag);
        t.step();
        in.touchUp(1, c.down + c.drag);
        t.step();
        float yaw = t.player().eulerAngles().y;
        float pitch = t.camera().localEulerAngles().x;
        // Angles can read back as 0..360, so a pitch of -10 that arrives as 350 is brought back to
        // -10.
        if (yaw > 180) yaw -= 360;
        if (pitch > 180) pitch -= 360;
        EXPECT_NEAR(yaw, c.yaw, 1e-3) << c.what;
        EXPECT_NEAR(pitch, c.pitch, 1e-3) << c.what;
        EXPECT_NEAR(t.camera().localEulerAngles().y, 0, 1e-3) << c.what << ": yaw goes to the target";
    }
}

TEST(TouchLook, CanBeSwitchedOffAndOn) {
    ControlsWorld t;
    auto* look = t.find("Main Camera")->getComponent<TouchLook>();
    auto& in = t.world->input();
    // One whole drag, down to up, so no finger is left over for the next call.
    auto drag = [&](float dx) {
        in.touchDown(0, {800, 400});
        t.step();
        in.touchMove(0, {800 + dx, 400});
        t.step();
        in.touchUp(0, {800 + dx, 400});
        t.step();
    };
    look->setEnabled(false);
    drag(100);
    EXPECT_NEAR(t.player().eulerAngles().y, 0, 1e-4);
    look->setEnabled(true);
    drag(100);
    // 10 and not 20: the drag made while switched off was not saved up.
    EXPECT_NEAR(t.player().eulerAngles().y, 10, 1e-3);

    // Switched off in the middle of a drag, it lets go; on again, an old finger does not count.
    in.touchDown(0, {800, 400});
    t.step();
    // No frame runs between off and on, so the finger has to be dropped by the switch itself.
    look->setEnabled(false);
    look->setEnabled(true);
    in.touchMove(0, {900, 400});
    t.step();
    // Had the old finger counted, its 100 pixels would have brought the yaw to 20.
    EXPECT_NEAR(t.player().eulerAngles().y, 10, 1e-3);
    in.touchUp(0, {900, 400});
    t.step();
}
