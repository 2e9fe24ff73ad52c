// The desktop's mouse and keys on the game's own input, in a small world: the look goes through
// the look pad (and so obeys the controller's rules), Space double-taps it, and keys press the
// on-screen buttons as a finger would, or nothing where no finger could.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/desktop_controls.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "game/player/CrouchButton.h"
#include "game/player/FirstPersonController.h"
#include "game/player/Joystick.h"
#include "support/test_world.h"

using app::DesktopControls;

namespace {

struct Log : engine::Component {
    std::vector<std::string> calls;
    void hit(std::string s) { calls.push_back(s); }
};

// A floor, the player with its look pad and crouch button, and the buttons the keys look for:
// the door button and a bed button (both shown), the pick-up button (hidden) and the drop button
// (not interactable). The HUD is laid out on a 1280x720 screen.
const char* kScene = R"({"objects": [
  {"name": "Log", "components": [{"type": "Log"}]},
  {"name": "Floor", "tag": "golv", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]},
  {"name": "SoundEffects", "components": [{"type": "soundEffects"}]},
  {"name": "Player", "tag": "Player", "position": [0, 0.05, 0], "components": [
     {"type": "CharacterController", "height": 2.76, "radius": 0.35, "center": [0, 1.38, 0]},
     {"type": "FPSControllerNEW", "forwardSpeed": 5, "backwardSpeed": 4, "sidestepSpeed": 5, "jumpSpeed": 13,
      "rotateTouchPad": "HUD/lookPad", "cameraPivot": "Player/Pivot"}],
   "children": [{"name": "Pivot", "position": [0, 2.1, 0]}]},
  {"name": "HUD", "components": [{"type": "Canvas"}], "children": [
    {"name": "lookPad", "components": [
      {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-200, 200], "sizeDelta": [240, 240]},
      {"type": "Image", "color": [1, 1, 1, 0.15]},
      {"type": "Joystick", "touchPad": true, "touchZone": [960, 80, 240, 240], "normalize": true}]},
    {"name": "CrouchParent", "children": [
      {"name": "PlayerHukarSigButton", "components": [
        {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-90, 380], "sizeDelta": [110, 110]},
        {"type": "Image"}, {"type": "Button"},
        {"type": "playerCrawl", "player": "Player", "playerHead": "Player/Pivot", "soundHolder": "SoundEffects",
         "button": "HUD/CrouchParent/PlayerHukarSigButton", "btn1": "HUD/CrouchParent/PlayerHukarSigButton"}]}]},
    {"name": "OpenDoorButton", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -150], "sizeDelta": [120, 120]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"object": "Log", "method": "hit", "arg": "door"}]}]},
    {"name": "Hiding", "children": [{"name": "BedButton1", "components": [
      {"type": "RectTransform", "anchoredPosition": [-300, -150], "sizeDelta": [120, 120]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"object": "Log", "method": "hit", "arg": "bed"}]}]}]},
    {"name": "PickUpButton", "active": false, "components": [
      {"type": "RectTransform", "anchoredPosition": [150, -150]}, {"type": "Image"},
      {"type": "Button", "onClick": [{"object": "Log", "method": "hit", "arg": "pick up"}]}]},
    {"name": "DropObjectButton", "components": [
      {"type": "RectTransform", "anchoredPosition": [300, -150]}, {"type": "Image"},
      {"type": "Button", "interactable": false, "onClick": [{"object": "Log", "method": "hit", "arg": "drop"}]}]}
  ]}]})";

struct DeskWorld : testing_support::TestWorld {
    DesktopControls controls{*world};
    std::vector<std::string> clicks;  // objects clicked, from the trace
    DeskWorld() {
        registry.add<Log>("Log").method("hit", &Log::hit);
        world->trace().setTime(&world->time());
        world->trace().setSink([this](const nlohmann::json& e) {
            if (e["kind"] == "ui" && e["event"] == "click") clicks.push_back(e["object"].get<std::string>());
        });
        world->input().setScreenSize(1280, 720);
        auto errors = load(kScene);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
        frames(30);  // settle on the floor
    }
    // Frames as the window runs them.
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            controls.beforeFrame(dt);
            world->step(dt);
            controls.afterFrame();
        }
    }
    void tapKey(const std::string& k) {
        controls.key(k, true);
        frames(3);
        controls.key(k, false);
        frames(3);
    }
    game::FirstPersonController* fps() { return find("Player")->getComponent<game::FirstPersonController>(); }
    float yaw() { return find("Player")->transform().eulerAngles().y; }
    float pitch() { return path("Player/Pivot")->transform().localEulerAngles().x; }
    float height() { return find("Player")->transform().position().y; }
    bool grounded() { return find("Player")->getComponent<engine::CharacterController>()->isGrounded(); }
    std::vector<std::string>& log() { return find("Log")->getComponent<Log>()->calls; }
    game::CrouchButton* crawl() {
        return path("HUD/CrouchParent/PlayerHukarSigButton")->getComponent<game::CrouchButton>();
    }
    // Signed angle in (-180, 180].
    static float turned(float from, float to) {
        float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
        return d;
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(DesktopControls, PlayingIsTheControllerAndItsLookPadOnWithTimeRunning) {
    struct Case {
        const char* what;
        std::function<void(DeskWorld&)> change;
        bool playing;
    };
    const Case cases[] = {
        {"up and about", [](DeskWorld&) {}, true},
        {"the pause stops the time", [](DeskWorld& w) { w.world->setTimeScale(0); }, false},
        {"slow motion still plays", [](DeskWorld& w) { w.world->setTimeScale(0.4f); }, true},
        {"a cut-scene hides the look pad", [](DeskWorld& w) { w.path("HUD/lookPad")->setActive(false); }, false},
        {"in bed the player is off", [](DeskWorld& w) { w.find("Player")->setActive(false); }, false},
        {"the controller switched off", [](DeskWorld& w) { w.fps()->setEnabled(false); }, false},
        {"no look pad set", [](DeskWorld& w) { w.fps()->rotateTouchPad = nullptr; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeskWorld w;
        c.change(w);
        EXPECT_EQ(w.controls.playing(), c.playing);
    }
}

TEST(DesktopControls, MouseLookTurnsThroughTheLookPadOnlyOnTheGround) {
    DeskWorld w;
    ASSERT_TRUE(w.grounded());
    // 100 px right and 50 px up ask for 12 degrees of yaw and 6 of pitch (the pivot pitches up,
    // a negative angle about its right axis); the pad turns at most 50 and 25 degrees a second.
    float yaw0 = w.yaw(), pitch0 = w.pitch();
    w.controls.look(100, -50);
    w.frames(60);
    EXPECT_NEAR(DeskWorld::turned(yaw0, w.yaw()), 12.0f, 0.2f);
    EXPECT_NEAR(DeskWorld::turned(pitch0, w.pitch()), -6.0f, 0.2f);
    // Never faster than the pad at full deflection: a big move, a tenth of a second later, has
    // turned at most 50 x 0.1 degrees; what it asked beyond the half second kept is dropped.
    yaw0 = w.yaw();
    w.controls.look(2000, 0);
    w.frames(6);
    EXPECT_LE(DeskWorld::turned(yaw0, w.yaw()), 5.0f + 1.0f);
    w.frames(120);
    EXPECT_NEAR(DeskWorld::turned(yaw0, w.yaw()), 50.0f * DesktopControls::kCarry + 50.0f / 60.0f, 1.5f);
    // Nothing moves the pad once the mouse is still: the pad's own pass has put it back.
    EXPECT_EQ(w.path("HUD/lookPad")->getComponent<game::Joystick>()->position, engine::Vec2(0));

    // In the air the motion turns nothing, and nothing of it is kept for the landing.
    engine::Vec3 p = w.find("Player")->transform().position();
    w.find("Player")->transform().setPosition({p.x, p.y + 3, p.z});
    w.frames(3);
    ASSERT_FALSE(w.grounded());
    yaw0 = w.yaw();
    w.controls.look(100, 0);
    w.frames(5);
    EXPECT_FLOAT_EQ(w.yaw(), yaw0);
    for (int i = 0; i < 120 && !w.grounded(); ++i) w.frames(1);
    ASSERT_TRUE(w.grounded());
    w.frames(30);
    EXPECT_NEAR(DeskWorld::turned(yaw0, w.yaw()), 0.0f, 0.01f);

    // Not playing (paused, or the pad switched off mid-look), the mouse turns nothing either.
    w.world->setTimeScale(0);
    w.controls.look(100, 0);
    w.world->setTimeScale(1);
    w.frames(10);
    EXPECT_NEAR(DeskWorld::turned(yaw0, w.yaw()), 0.0f, 0.01f);
    w.controls.look(100, 0);
    w.controls.beforeFrame(1.0f / 60.0f);
    w.path("HUD/lookPad")->setActive(false);
    w.world->step(1.0f / 60.0f);
    w.controls.afterFrame();
    float once = w.yaw();
    w.frames(20);
    EXPECT_FLOAT_EQ(w.yaw(), once);  // the pad, off, was put back and turns no more
}

TEST(DesktopControls, SpaceDoubleTapsTheLookPadAndSoJumps) {
    DeskWorld w;
    auto rise = [&](int frames) {
        float from = w.height(), top = from;
        for (int i = 0; i < frames; ++i) {
            w.frames(1);
            top = std::max(top, w.height());
        }
        return top - from;
    };
    w.controls.key("space", true);
    w.controls.key("space", false);
    EXPECT_GT(rise(60), 0.3f);
    ASSERT_TRUE(w.grounded());
    w.frames(30);
    // Again, once back on the ground; not with the look pad hidden.
    w.tapKey("space");
    EXPECT_GT(rise(60), 0.3f);
    w.frames(30);
    w.path("HUD/lookPad")->setActive(false);
    w.tapKey("space");
    EXPECT_LT(rise(60), 0.01f);
}

TEST(DesktopControls, KeysPressTheButtonsAFingerCouldPress) {
    DeskWorld w;
    // C is the crouch button's click: down at the press, the toggle at the release.
    w.controls.key("c", true);
    w.frames(2);
    EXPECT_FALSE(w.crawl()->PlayerHukarSig);
    w.controls.key("c", false);
    w.frames(2);
    EXPECT_TRUE(w.crawl()->PlayerHukarSig);
    EXPECT_FLOAT_EQ(w.fps()->forwardSpeed, 1);
    w.tapKey("c");
    EXPECT_FALSE(w.crawl()->PlayerHukarSig);
    EXPECT_FLOAT_EQ(w.fps()->forwardSpeed, 5);

    // E: the door button first; with it hidden, the next button of E that is shown.
    w.tapKey("e");
    EXPECT_EQ(w.log(), Calls{"door"});
    w.path("HUD/OpenDoorButton")->setActive(false);
    w.tapKey("e");
    EXPECT_EQ(w.log(), (Calls{"door", "bed"}));
    EXPECT_EQ(w.clicks, (Calls{"HUD/CrouchParent/PlayerHukarSigButton", "HUD/CrouchParent/PlayerHukarSigButton",
                               "HUD/OpenDoorButton", "HUD/Hiding/BedButton1"}));

    // Hidden, not interactable, or with no button at all: the key does nothing.
    w.path("HUD/Hiding/BedButton1")->setActive(false);
    for (const char* k : {"e", "f", "q", "mouse left"}) {
        SCOPED_TRACE(k);
        w.tapKey(k);
    }
    EXPECT_EQ(w.log().size(), 2u);
    EXPECT_EQ(w.clicks.size(), 4u);
    // A button shown while its key is held is not pressed by the key already down.
    w.controls.key("f", true);
    w.path("HUD/PickUpButton")->setActive(true);
    w.frames(2);
    w.controls.key("f", false);
    w.frames(2);
    EXPECT_EQ(w.log().size(), 2u);
    w.tapKey("f");
    EXPECT_EQ(w.log().back(), "pick up");
    // Keys the table does not know are left to the window.
    EXPECT_FALSE(w.controls.key("w", true));
    EXPECT_TRUE(w.controls.key("e", true));
}
