// The controller on a real character controller over a floor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/services/settings.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/media_fixture.h"
#include "game/player/FirstPersonController.h"
#include "game/player/Footsteps.h"
#include "game/player/Joystick.h"
#include "support/test_world.h"
#include "tests/support/fields.h"

using game::FirstPersonController;

namespace {

// A floor whose top is at y = 0, the player standing on it, a look pad, the footsteps, the
// sound holders, Hexla and a pillar to climb on.
const char* kScene = R"({"objects": [
  {"name": "Floor", "tag": "golv", "position": [0, -0.5, 0],
   "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]},
  {"name": "HexlaParent", "components": [{"type": "EnemyAIHexla", "enabled": false}]},
  {"name": "SoundEffects", "components": [{"type": "soundEffects", "landSound": "land"}]},
  {"name": "FallSound", "components": [{"type": "playerFallingSound"}]},
  {"name": "LookPad", "components": [{"type": "Joystick", "touchPad": true, "touchZone": [800, 100, 300, 300]}]},
  {"name": "Player", "tag": "Player", "position": [0, 1.4, 0], "components": [
     {"type": "CharacterController", "height": 2.76, "radius": 0.4},
     {"type": "FPSControllerNEW", "forwardSpeed": 5, "backwardSpeed": 4, "sidestepSpeed": 5, "jumpSpeed": 13,
      "rotateTouchPad": "LookPad", "cameraPivot": "Player/Pivot", "footstepScriptHolder": "Player/Pivot/Main Camera",
      "headBobAnimHolder": "Player/Pivot/Main Camera", "soundHolder": "SoundEffects", "FallsoundHolder": "FallSound",
      "hexla": "HexlaParent", "Player": "Player", "checkGround": "Player/checkGround"},
     {"type": "playerCaught", "MainCam": "Player/Pivot/Main Camera"}],
   "children": [
     {"name": "checkGround", "position": [0, -1.3, 0]},
     {"name": "Pivot", "position": [0, 0.786, 0], "children": [
       {"name": "Main Camera", "components": [{"type": "Footsteps"},
         {"type": "Animation", "clips": ["HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3", "PlayerDie"]}]}]}]}
]})";

struct PlayerWorld : testing_support::TestWorld {
    FirstPersonController* fps = nullptr;
    engine::Transform* body = nullptr;
    PlayerWorld() {
        game_test::addSounds(*this, {"land"});
        for (const char* bob : {"HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3", "PlayerDie"})
            game_test::addClip(*this, bob, 0.8f, engine::WrapMode::Loop);
        auto errors = load(kScene);
        EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
        fps = find("Player")->getComponent<FirstPersonController>();
        body = &find("Player")->transform();
        steps(10);  // settle on the floor
    }
    // One physics step per frame.
    void steps(int n) { step(n, 0.02f); }
    void axes(float v, float h) {
        world->input().setSourceAxis("Vertical", v);
        world->input().setSourceAxis("Horizontal", h);
    }
    bool grounded() { return find("Player")->getComponent<engine::CharacterController>()->isGrounded(); }
    game::EnemyAIHexla* hexla() { return find("HexlaParent")->getComponent<game::EnemyAIHexla>(); }
    size_t landings() {
        return world->system<engine::Audio>()->recorder()->count(engine::RecordingMixer::Kind::Start, "land");
    }
    // The fall's capture sequence has begun: the death view plays on the camera.
    bool dying() { return path("Player/Pivot/Main Camera")->getComponent<engine::Animation>()->isPlaying("PlayerDie"); }
    float bobSpeed(const char* clip = "HeadBobAnimation") {
        return path("Player/Pivot/Main Camera")->getComponent<engine::Animation>()->state(clip)->speed;
    }
    game::Footsteps* footsteps() { return path("Player/Pivot/Main Camera")->getComponent<game::Footsteps>(); }
    void tap(int finger) {
        world->input().touchDown(finger, {900, 200});
        steps(1);
        world->input().touchUp(finger, {900, 200});
        steps(1);
    }
};

engine::Vec3 flat(engine::Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

TEST(FPSControllerNEWPhysics, SpeedsOfTheBandsOnTheFloor) {
    struct Case {
        float v, h;
        bool crouched;
        float metresPerSecond;
        float bob;  // head-bob clip speed; the diagonal leaves the 0.42 set before
    };
    const Case cases[] = {
        {1, 0, false, 5, 1.0f},         // forward at forwardSpeed
        {0.6f, 0, false, 3, 0.7f},      // the middle band
        {-1, 0, false, 4, 0.6f},        // backward at backwardSpeed
        {0, 1, false, 5, 0.7f},         // sideways at sidestepSpeed
        {0.5f, 0.5f, false, 1, 0.42f},  // the diagonal is not scaled: 1 m/s
        {1, 0, true, 1, 0.6f},          // crouched 1/1/1
        {0, -1, true, 1, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << ", " << c.h << (c.crouched ? " crouched" : ""));
        PlayerWorld w;
        if (c.crouched) {
            w.fps->forwardSpeed = w.fps->backwardSpeed = w.fps->sidestepSpeed = 1;
            w.fps->playerCrouch = true;
        }
        w.path("Player/Pivot/Main Camera")->getComponent<engine::Animation>()->setSpeed("HeadBobAnimation", 0.42f);
        w.axes(c.v, c.h);
        w.steps(2);
        engine::Vec3 from = w.body->position();
        w.steps(50);
        float speed = engine::magnitude(flat(w.body->position() - from)) / 1.0f;
        EXPECT_NEAR(speed, c.metresPerSecond, 0.05f * c.metresPerSecond);
        EXPECT_TRUE(w.fps->PlayerIsGrounded);
        EXPECT_TRUE(w.footsteps()->isWalking);
        EXPECT_FLOAT_EQ(w.bobSpeed(), c.bob);
    }
    // From day 2 the speed goes to that day's clip.
    PlayerWorld w;
    w.fps->day2 = true;
    w.axes(0.5f, 0);
    w.steps(2);
    EXPECT_FLOAT_EQ(w.bobSpeed("HeadBobAnimation2"), 0.7f);
    EXPECT_FLOAT_EQ(w.bobSpeed("HeadBobAnimation"), 1.0f);
}

TEST(FPSControllerNEWPhysics, DefaultJumpSpeedCannotLiftThePlayer) {
    // Gravity is added whole on every step, the jump step too: 8 - 9.81 still points down.
    PlayerWorld w;
    w.fps->jumpSpeed = 8;
    float y0 = w.body->position().y;
    w.tap(0);
    w.tap(0);
    float top = y0;
    for (int i = 0; i < 40; ++i) {
        w.steps(1);
        top = std::max(top, w.body->position().y);
    }
    EXPECT_LT(top - y0, 0.01f);
}

TEST(FPSControllerNEWPhysics, JumpRules) {
    PlayerWorld w;
    // The highest point over some frames, above where they began.
    auto rise = [&](int frames) {
        float from = w.body->position().y, top = from;
        for (int i = 0; i < frames; ++i) {
            w.steps(1);
            top = std::max(top, w.body->position().y);
        }
        return top - from;
    };

    // A double tap on ground jumps once; the finger stays down.
    w.tap(0);
    w.world->input().touchDown(0, {900, 200});
    float first = rise(60);
    EXPECT_GT(first, 0.3f);
    EXPECT_TRUE(w.grounded());
    // Back on ground with the finger still down: no second jump, nor when it lifts.
    EXPECT_LT(rise(30), 0.01f);
    w.world->input().touchUp(0, {900, 200});
    EXPECT_LT(rise(30), 0.01f);
    // Released on ground, a new double tap jumps again; a double tap in the air right after the
    // take-off adds nothing to the flight.
    w.tap(1);
    w.tap(1);
    ASSERT_FALSE(w.grounded());
    w.tap(2);
    w.tap(2);
    float second = rise(60);
    EXPECT_GT(second, 0.2f);
    EXPECT_LT(second + 0.06f, first + 0.02f);  // no higher than the first (it began 4 frames in)
    EXPECT_TRUE(w.grounded());
    EXPECT_LT(rise(30), 0.01f);
}

TEST(FPSControllerNEWPhysics, ArmedFallKillsOnlyAfterMoreThanHalfASecond) {
    PlayerWorld w;
    w.fps->fallTimerStarted = true;
    // About 4.7 m of fall take 0.4 s (the whole gravity is in every step).
    auto dropFrom = [&](float height) {
        engine::Vec3 p = w.body->position();
        w.body->setPosition({p.x, p.y + height, p.z});
        for (int i = 0; i < 100; ++i) {
            w.steps(1);
            if (w.grounded()) return;
        }
    };
    dropFrom(4.7f);
    EXPECT_GT(w.fps->timeInAir, 0.3f);
    EXPECT_LE(w.fps->timeInAir, 0.5f);
    EXPECT_TRUE(w.fps->fallTimerStarted);
    EXPECT_FALSE(testing_support::field<bool>(*w.hexla(), "playerGetCaught"));
    EXPECT_FLOAT_EQ(w.fps->forwardSpeed, 5);
    EXPECT_EQ(w.landings(), 0u);
    EXPECT_FALSE(w.dying());

    // A second, short fall adds to the count: the landing in the step it passes 0.5 s kills.
    dropFrom(2.2f);
    EXPECT_FLOAT_EQ(w.fps->timeInAir, 0);
    EXPECT_FALSE(w.fps->fallTimerStarted);
    EXPECT_TRUE(testing_support::field<bool>(*w.hexla(), "playerGetCaught"));
    EXPECT_TRUE(testing_support::field<bool>(*w.hexla(), "playerFallDeath"));
    EXPECT_TRUE(w.dying());
    EXPECT_FLOAT_EQ(w.fps->forwardSpeed, 0);
    EXPECT_FLOAT_EQ(w.fps->backwardSpeed, 0);
    EXPECT_FLOAT_EQ(w.fps->sidestepSpeed, 0);
    EXPECT_EQ(w.landings(), 1u);

    // An unarmed long fall kills nobody.
    PlayerWorld u;
    engine::Vec3 p = u.body->position();
    u.body->setPosition({p.x, p.y + 20, p.z});
    u.steps(100);
    EXPECT_FALSE(testing_support::field<bool>(*u.hexla(), "playerGetCaught"));
    EXPECT_FLOAT_EQ(u.fps->timeInAir, 0);
}

TEST(FPSControllerNEWPhysics, LookTurnsOnlyOnGround) {
    PlayerWorld w;
    engine::Transform* pivot = &w.path("Player/Pivot")->transform();
    // Without a look pad the tilt drives the look: A = (-0.8, 0, -0.6) pitches by -0.5 x 25 x 0.02.
    w.fps->rotateTouchPad = nullptr;
    w.world->input().setAcceleration({-0.8f, 0, -0.6f});
    w.steps(1);
    float pitch0 = pivot->localEulerAngles().x;
    w.steps(10);
    float pitched = std::fmod(pivot->localEulerAngles().x - pitch0 + 360.0f, 360.0f);
    EXPECT_NEAR(pitched, 360.0f - 2.5f, 0.05f);

    // In the air nothing turns.
    engine::Vec3 p = w.body->position();
    w.body->setPosition({p.x, p.y + 3, p.z});
    w.steps(1);
    ASSERT_FALSE(w.grounded());
    float before = pivot->localEulerAngles().x;
    float yaw = w.body->eulerAngles().y;
    w.steps(5);
    EXPECT_FLOAT_EQ(pivot->localEulerAngles().x, before);
    EXPECT_FLOAT_EQ(w.body->eulerAngles().y, yaw);
}

TEST(FPSControllerNEWPhysics, GroundSurfaceRay) {
    struct Case {
        const char* tag;
        bool grusBefore, waterBefore;
        bool grus, water;
    };
    const Case cases[] = {
        {"grus", false, true, true, false},    {"water", true, false, false, true},
        {"golv", true, true, false, false},    {"Untagged", true, false, true, false},  // any other surface leaves both
        {"Terrain", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        PlayerWorld w;
        w.find("Floor")->setTag(c.tag);
        w.footsteps()->walkGrus = c.grusBefore;
        w.footsteps()->walkWater = c.waterBefore;
        w.steps(1);
        EXPECT_EQ(w.footsteps()->walkGrus, c.grus);
        EXPECT_EQ(w.footsteps()->walkWater, c.water);
    }
}

TEST(FPSControllerNEWPhysics, TheStoredSensitivityScalesTheLook) {
    // The tilt's pitch of 2.5 degrees in 10 steps at the default, scaled by the stored value over 150.
    struct Case {
        int stored;  // 0: nothing stored
        float degrees;
    };
    for (Case c : {Case{0, 2.5f}, Case{150, 2.5f}, Case{300, 5.0f}, Case{75, 1.25f}, Case{600, 10.0f}}) {
        SCOPED_TRACE(c.stored);
        PlayerWorld w;
        if (c.stored) w.world->settings().setInt("slideData", c.stored);
        engine::Transform* pivot = &w.path("Player/Pivot")->transform();
        w.fps->rotateTouchPad = nullptr;
        w.world->input().setAcceleration({-0.8f, 0, -0.6f});
        w.steps(1);
        float pitch0 = pivot->localEulerAngles().x;
        w.steps(10);
        EXPECT_NEAR(std::fmod(pitch0 - pivot->localEulerAngles().x + 360.0f, 360.0f), c.degrees, 0.05f);
    }
}
