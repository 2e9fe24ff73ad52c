#include "game/player/FirstPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/registry.h"
#include "game/common/day_verbs.h"
#include "game/common/hexla_verbs.h"
#include "game/player/Footsteps.h"
#include "game/player/Joystick.h"
#include "game/player/look_sensitivity.h"
#include "game/sounds/FallWindSound.h"
#include "game/sounds/SoundEffects.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void FirstPersonController::start() {
    timeInAir = 0;
    thisTransform = &transform();
    character = gameObject().getComponent<engine::CharacterController>();
    headBob.bind(headBobAnimHolder.get());
    if (engine::GameObject* spawn = world().find("PlayerSpawn")) transform().setPosition(spawn->transform().position());
}

FirstPersonController::Band FirstPersonController::band(float v, float h) const {
    const float a = std::fabs(v), b = std::fabs(h);
    if (a > b) {
        // v = -0.3 itself lies between the bands as they are drawn; it goes with the backward one.
        if (v > -0.3f && v < 0.4f) return {forwardSpeed * a, 0.6f};
        if (v >= 0.4f && v < 0.8f) return {forwardSpeed * a, playerCrouch ? 0.6f : 0.7f};
        if (v >= 0.8f && v < 1.5f) return {forwardSpeed * a, playerCrouch ? 0.6f : 1.0f};
        if (v > -1.5f && v <= -0.3f) return {backwardSpeed * a, 0.6f};
        return {};
    }
    if (b > a) return {sidestepSpeed * b, playerCrouch ? 0.6f : 0.7f};
    return {};
}

Vec2 FirstPersonController::tiltLook(Vec3 A) const {
    Vec2 in{0};
    if (A.z < 0 && A.x < 0) {
        const float t = std::fabs(A.x);
        if (t >= tiltPositiveYAxis)
            in.y = (t - tiltPositiveYAxis) / (1 - tiltPositiveYAxis);
        else if (t <= tiltNegativeYAxis)
            in.y = (t - tiltNegativeYAxis) / tiltNegativeYAxis;
    }
    if (std::fabs(A.y) >= tiltXAxisMinimum) in.x = (tiltXAxisMinimum - A.y) / (1 - tiltXAxisMinimum);
    return in;
}

void FirstPersonController::fixedUpdate(float dt) {
    engine::Transform& self = transform();
    engine::CharacterController* cc = character.get();
    const engine::Input& input = world().input();

    const float v = input.axis("Vertical");
    const float h = input.axis("Horizontal");
    Vec3 move = self.transformDirection({h, 0, v});
    move.y = 0;
    move = engine::normalizeSafe(move);

    Vec3 e = self.eulerAngles();
    self.setEulerAngles({0, e.y, 0});

    Band bnd = band(v, h);
    if (bnd.scale) move *= *bnd.scale;
    if (bnd.clipSpeed) headBob.setSpeed(Footsteps::headBobClip(day2, day3), *bnd.clipSpeed);

    const Vec3 g = gravity(world());
    // Without a character controller the player stands on ground and goes nowhere.
    if (!cc || cc->isGrounded()) {
        Joystick* pad = rotateTouchPad.get() ? rotateTouchPad.get() : moveTouchPad.get();
        if (pad) {
            if (!pad->IsFingerDown()) canJump = true;
            if (canJump && pad->tapCount >= 2) {
                canJump = false;
                velocity = cc ? cc->velocity() : Vec3(0);
                velocity.y = jumpSpeed;
            }
        }
    } else {
        velocity.y += g.y * dt;
        move.x *= inAirMultiplier;
        move.z *= inAirMultiplier;
    }

    if (cc) cc->move((move + velocity + g) * dt);

    FallWindSound* wind = FallsoundHolder.get();
    const bool grounded = !cc || cc->isGrounded();
    if (grounded) {
        PlayerIsGrounded = true;
        velocity = Vec3(0);
        if (wind) wind->playerFallingNot();
        if (timeInAir > 0.5f) deadlyLanding();
    } else {
        PlayerIsGrounded = false;
        if (fallTimerStarted) {
            timeInAir += dt;
            if (wind) wind->playerFalling();
        }
    }

    if (grounded) {
        // The stored sensitivity scales the fixed rates; 150, the default, leaves them as they are.
        const float sensitivity = lookScale(world());
        Vec2 look = rotateTouchPad.get() ? rotateTouchPad.get()->position : tiltLook(input.acceleration());
        self.rotate(engine::kUp, look.x * rotationSpeed.x * sensitivity * dt, engine::Space::World);
        if (engine::Transform* pivot = cameraPivot.get())
            pivot->rotate(engine::kRight, -(look.y * rotationSpeed.y * sensitivity * dt), engine::Space::Self);
    }

    if (Footsteps* steps = footstepScriptHolder.get()) {
        Vec3 vel = cc ? cc->velocity() : Vec3(0);
        vel.y = 0;
        steps->isWalking = engine::magnitude(vel) > 0;
        if (engine::GameObject* origin = checkGround.get()) {
            Hit hit;
            if (raycast(world(), origin->transform().position(), -engine::kUp, 5.0f, hit)) {
                const std::string& tag = hit.object->tag();
                if (tag == "grus") {
                    steps->walkGrus = true;
                    steps->walkWater = false;
                    steps->walkCarpet = false;
                } else if (tag == "golv") {
                    steps->walkGrus = false;
                    steps->walkWater = false;
                    steps->walkCarpet = steps->isCarpet(*hit.object);
                } else if (tag == "water") {
                    steps->walkWater = true;
                    steps->walkGrus = false;
                    steps->walkCarpet = false;
                }
            }
        }
    }
}

void FirstPersonController::update(float) {
    // The pad's look is a rate held for a time; a mouse's is a distance, taken whole in the frame
    // it was made, so a quick flick turns as far as the same slow move. It looks when the pad
    // would: on the ground, with the time running and the look pad (when set) on, as it is
    // neither in bed, under the pause nor in a cut-scene.
    const Vec2 moved = world().input().pointerMotion();
    if (moved == Vec2(0) || world().timeScale() <= 0) return;
    if (engine::CharacterController* cc = character.get(); cc && !cc->isGrounded()) return;
    if (Joystick* pad = rotateTouchPad.get(); pad && !pad->isActiveAndEnabled()) return;
    const Vec2 turn = moved * kPointerDegreesPerPixel * lookScale(world());
    transform().rotate(engine::kUp, turn.x, engine::Space::World);
    if (engine::Transform* pivot = cameraPivot.get()) {
        // Pitch down is positive about the pivot's right axis. The mouse never takes the view
        // past its limits, and brings back one that something else tilted beyond them.
        float now = engine::wrapAngle(pivot->localEulerAngles().x);
        if (now >= 180) now -= 360;
        const float to =
            std::clamp(now - turn.y, std::min(-kPointerPitchLimit, now), std::max(kPointerPitchLimit, now));
        pivot->rotate(engine::kRight, to - now, engine::Space::Self);
    }
}

void FirstPersonController::deadlyLanding() {
    timeInAir = 0;
    fallTimerStarted = false;
    if (SoundEffects* sfx = soundHolder.get()) sfx->playerLandSound();
    if (ChaseRecord* ai = hexla.get()) ai->playerFell();
    if (CaptureRecord* caught = Player.get()) caught->startFallingDead();
    setSpeeds(kFrozen);
}

void FirstPersonController::OnEndGame() {
    if (Joystick* m = moveTouchPad.get()) m->Disable();
    if (Joystick* r = rotateTouchPad.get()) r->Disable();
    setEnabled(false);
}

void FirstPersonController::describe(engine::ClassInfo<FirstPersonController>& c) {
    // Optional: what is found at start, what nothing reads, and the set pieces the house may lack.
    FIELD(c, moveTouchPad);
    FIELD(c, rotateTouchPad);
    FIELD(c, cameraPivot);
    FIELD(c, forwardSpeed);
    FIELD(c, backwardSpeed);
    FIELD(c, sidestepSpeed);
    FIELD(c, jumpSpeed);
    FIELD(c, inAirMultiplier);
    FIELD(c, rotationSpeed);
    FIELD(c, tiltPositiveYAxis);
    FIELD(c, tiltNegativeYAxis);
    FIELD(c, tiltXAxisMinimum);
    FIELD(c, rotateControll).optional();
    FIELD(c, footstepScriptHolder);
    FIELD(c, headBobAnimHolder).plays({"HeadBobAnimation", "HeadBobAnimation2", "HeadBobAnimation3"});
    FIELD(c, day2);
    FIELD(c, day3);
    FIELD(c, playerCrouch);
    FIELD(c, PlayerIsGrounded);
    FIELD(c, fallTimerStarted);
    FIELD(c, timeInAir);
    FIELD(c, soundHolder);
    FIELD(c, FallsoundHolder);
    FIELD(c, hexla);
    FIELD(c, Player);
    FIELD(c, checkGround);
    FIELD(c, startingPitch);
    FIELD(c, audio).optional();
    METHOD(c, OnEndGame);
}

}  // namespace game
