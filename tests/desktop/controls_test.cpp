// The desktop's mouse and keys on the game's own input, in a small world: the mouse's motion turns
// the view by its distance where the controller lets the player look, Space double-taps the look
// pad, and keys press the on-screen buttons as a finger would, or nothing where no finger could.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/desktop_controls.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/services/settings.h"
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
            controls.beforeFrame();
            world->step(dt);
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

TEST(DesktopControls, MouseLookTurnsByTheDistanceMovedAtAnySpeed) {
    // 0.12 degrees a pixel, across and up and down alike (the pivot pitches up about its right
    // axis, a negative angle), however quickly the motion comes; the stored sensitivity over 150
    // scales it.
    struct Case {
        const char* what;
        int frames;  // the motion is spread evenly over these
        engine::Vec2 pixels;
        int sensitivity;
        float yaw, pitch;
    };
    const Case cases[] = {
        {"400 px to the right over a second", 60, {400, 0}, 150, 48, 0},
        {"800 px flicked in a tenth of a second", 6, {800, 0}, 150, 96, 0},
        {"800 px in one frame", 1, {800, 0}, 150, 96, 0},
        {"100 px up and 50 to the left", 10, {-50, -100}, 150, -6, -12},
        {"twice the sensitivity", 30, {100, 50}, 300, 24, 12},
        {"the least sensitivity", 30, {150, 0}, 10, 1.2f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeskWorld w;
        w.world->settings().setInt("slideData", c.sensitivity);
        ASSERT_TRUE(w.grounded());
        float yaw0 = w.yaw(), pitch0 = w.pitch();
        for (int i = 0; i < c.frames; ++i) {
            w.controls.look(c.pixels.x / static_cast<float>(c.frames), c.pixels.y / static_cast<float>(c.frames));
            w.frames(1);
        }
        w.frames(30);  // and nothing more once the mouse is still
        EXPECT_NEAR(DeskWorld::turned(yaw0, w.yaw()), c.yaw, 0.05f);
        EXPECT_NEAR(DeskWorld::turned(pitch0, w.pitch()), c.pitch, 0.05f);
    }
}

TEST(DesktopControls, MouseLookKeepsThePitchLimitsAndLooksOnlyWhereThePlayerMay) {
    DeskWorld w;
    // Far down, then far up: the view stops 80 degrees from level either way, and comes back
    // from the limit at once.
    w.controls.look(0, 2000);
    w.frames(1);
    EXPECT_NEAR(DeskWorld::turned(0, w.pitch()), 80.0f, 0.05f);
    w.controls.look(0, -100);
    w.frames(1);
    EXPECT_NEAR(DeskWorld::turned(0, w.pitch()), 68.0f, 0.05f);
    w.controls.look(0, -5000);
    w.frames(1);
    EXPECT_NEAR(DeskWorld::turned(0, w.pitch()), -80.0f, 0.05f);

    // In the air the motion turns nothing, and nothing of it is kept for the landing.
    engine::Vec3 p = w.find("Player")->transform().position();
    w.find("Player")->transform().setPosition({p.x, p.y + 3, p.z});
    w.frames(3);
    ASSERT_FALSE(w.grounded());
    float yaw0 = w.yaw();
    w.controls.look(100, 0);
    w.frames(5);
    EXPECT_FLOAT_EQ(w.yaw(), yaw0);
    for (int i = 0; i < 120 && !w.grounded(); ++i) w.frames(1);
    ASSERT_TRUE(w.grounded());
    w.frames(30);
    EXPECT_NEAR(DeskWorld::turned(yaw0, w.yaw()), 0.0f, 0.01f);

    // Paused, with the look pad switched off (a cut-scene), or in bed (the player off): nothing,
    // also once the game goes on. Motion fed to the input itself is held to the same rules.
    engine::GameObject* player = w.find("Player");
    engine::GameObject* pad = w.path("HUD/lookPad");
    const std::pair<const char*, std::function<void(bool)>> stops[] = {
        {"the pause", [&](bool on) { w.world->setTimeScale(on ? 0.0f : 1.0f); }},
        {"a cut-scene", [&](bool on) { pad->setActive(!on); }},
        {"in bed", [&](bool on) { player->setActive(!on); }},
    };
    for (const auto& [what, stop] : stops) {
        SCOPED_TRACE(what);
        stop(true);
        w.controls.look(100, 100);
        w.world->input().movePointer({100, 100});
        w.frames(1);
        stop(false);
        w.frames(10);
        EXPECT_NEAR(DeskWorld::turned(yaw0, w.yaw()), 0.0f, 0.01f);
    }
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
