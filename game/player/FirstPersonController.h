#pragma once
// The player's first-person controller. Every physics step it moves the character controller
// from the movement axes at the speed of the stick's deflection band, jumps on a double tap,
// counts air time once a fall zone has armed it (a long armed fall kills), turns body and camera
// from the look pad or the tilt while on ground, and tells the footsteps whether and on what the
// player walks. A mouse (the input's pointer motion) turns the view by how far it moved, in its
// per-frame pass. Its three speeds are the movement switch that traps, hiding places, the crouch
// button and the captures write.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Transform;
class CharacterController;
}  // namespace engine

namespace game {

class Joystick;
class Footsteps;
class SoundEffects;
class FallWindSound;
class ChaseRecord;
class CaptureRecord;

class FirstPersonController : public engine::Component {
public:
    engine::Ref<Joystick> moveTouchPad;
    engine::Ref<Joystick> rotateTouchPad;
    engine::Ref<engine::Transform> cameraPivot;
    float forwardSpeed = 4;
    float backwardSpeed = 1;
    float sidestepSpeed = 1;
    float jumpSpeed = 8;
    float inAirMultiplier = 0.25f;
    engine::Vec2 rotationSpeed{50, 25};
    float tiltPositiveYAxis = 0.6f;
    float tiltNegativeYAxis = 0.4f;
    float tiltXAxisMinimum = 0.1f;
    engine::Ref<engine::GameObject> rotateControll;  // no operation reads it
    engine::Ref<Footsteps> footstepScriptHolder;
    engine::Ref<engine::GameObject> headBobAnimHolder;
    bool day2 = false;
    bool day3 = false;
    bool playerCrouch = false;
    bool PlayerIsGrounded = true;
    bool fallTimerStarted = false;
    float timeInAir = 0;
    engine::Ref<SoundEffects> soundHolder;
    engine::Ref<FallWindSound> FallsoundHolder;
    engine::Ref<ChaseRecord> hexla;
    engine::Ref<CaptureRecord> Player;
    engine::Ref<engine::GameObject> checkGround;
    int startingPitch = 4;                  // no operation reads it
    engine::Ref<engine::GameObject> audio;  // no operation reads it

    // The speeds the game's writers set together: standing 5 / 4 / 5, crouched 1 / 1 / 1,
    // frozen 0 / 0 / 0.
    static constexpr float kStanding[3] = {5, 4, 5};
    static constexpr float kCrouched[3] = {1, 1, 1};
    static constexpr float kFrozen[3] = {0, 0, 0};
    void setSpeeds(const float (&s)[3]) {
        forwardSpeed = s[0];
        backwardSpeed = s[1];
        sidestepSpeed = s[2];
    }

    // The pointer's look: degrees a pixel at the default sensitivity, across and up and down
    // alike, and how far up or down it tilts the view.
    static constexpr float kPointerDegreesPerPixel = 0.12f;
    static constexpr float kPointerPitchLimit = 80;

    void start() override;
    void fixedUpdate(float dt) override;
    void update(float dt) override;
    void OnEndGame();

    // The deflection band of the movement axes: what the direction is scaled by (none when
    // |v| = |h|) and the head-bob clip speed it sets (none: the clip keeps its speed).
    struct Band {
        std::optional<float> scale;
        std::optional<float> clipSpeed;
    };
    Band band(float v, float h) const;
    // The look input from the device's acceleration (in g) when no look pad is set.
    engine::Vec2 tiltLook(engine::Vec3 a) const;

    static void describe(engine::ClassInfo<FirstPersonController>& c);

private:
    engine::Ref<engine::Transform> thisTransform;
    engine::Ref<engine::CharacterController> character;
    Clips headBob;
    engine::Vec3 velocity{0};
    bool canJump = true;

    void deadlyLanding();
};

}  // namespace game
