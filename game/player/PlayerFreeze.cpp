/*
 * Freezes the player on request and thaws them when a countdown in update runs out. The freeze
 * call stops the steps, sets the frozen speeds, alerts Hexla and switches off controls and rays;
 * the thaw call reverses what it may. The ice picture is driven separately by two flags, one for
 * fading in and one for fading out, which update clears once the picture is nearly there.
 */
#include "game/player/PlayerFreeze.h"

#include "engine/core/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"
#include "game/player/CrouchButton.h"
#include "game/player/FirstPersonController.h"
#include "game/player/Footsteps.h"
#include "game/sounds/ClipHolder.h"

namespace game {

void PlayerFreeze::start() {
    setAlpha(FreezeScreen, 0);
    // The countdown is loaded here and again at each thaw; playerFreezeStuck only sets the flag
    // that lets it run.
    timerCount = kFreezeTime;
}

void PlayerFreeze::playerFreezeStuck() {
    playerStuckTimer = true;
    ChaseRecord* brain = on<ChaseRecord>(Hexla);
    if (auto* steps = on<Footsteps>(footstepScriptHolder)) steps->stopwalk();
    giveLongSight(brain, HexlaEye.get());
    if (auto* fps = on<FirstPersonController>(player)) fps->setSpeeds(FirstPersonController::kFrozen);
    // She goes to the last noise she heard and searches there; the search clock starts anew.
    if (brain) brain->hearNoise(true, false);
    // The list holds pointers to the members, so no handles are copied.
    for (auto* o : {&joystick, &crawlButtonParent, &allBedButtons, &doorRay, &pickUpRay}) setActive(*o, false);
    freezeON = true;
}

void PlayerFreeze::playerFreezeFree() {
    ChaseRecord* brain = on<ChaseRecord>(Hexla);
    // The controls and speeds come back only if Hexla's brain is found and she is not holding the
    // player; otherwise they stay off for the catch.
    if (brain && !brain->holdsPlayerCaught()) {
        for (auto* o : {&joystick, &crawlButtonParent, &allBedButtons}) setActive(*o, true);
        if (auto* ice = on<ClipHolder>(iceBreakSoundHolder)) ice->play();
        auto* fps = on<FirstPersonController>(player);
        auto* body = on<engine::CharacterController>(player);
        if (fps && body) {
            // Exact heights: the crouch button writes exactly these two.
            if (body->height == CrouchButton::kStandHeight)
                fps->setSpeeds(FirstPersonController::kStanding);
            else if (body->height == CrouchButton::kCrouchHeight)
                fps->setSpeeds(FirstPersonController::kCrouched);
        }
    }
    // Outside the test above, so both rays return even when the player has been caught.
    setActive(doorRay, true);
    setActive(pickUpRay, true);
}

void PlayerFreeze::update(float dt) {
    // The countdown stands before the picture check, so the player still thaws when there is no
    // ice picture.
    if (playerStuckTimer) {
        timerCount -= dt;
        if (timerCount <= 0) {
            playerStuckTimer = false;
            freezeOFF = true;
            // Reloaded before the thaw, so the next freeze gets its full 10 s.
            timerCount = kFreezeTime;
            playerFreezeFree();
        }
    }
    if (!FreezeScreen) return;  // no ice picture to fade
    if (freezeON) {
        fadeAlpha(FreezeScreen, 1, kFadeInTime);
        // Fading in ends above 0.9, so the flag does not wait for an exact 1.
        if (alphaOf(FreezeScreen) > 0.9f) freezeON = false;
    }
    if (freezeOFF) {
        fadeAlpha(FreezeScreen, 0, kFadeOutTime);
        if (alphaOf(FreezeScreen) < 0.1f) {
            freezeOFF = false;
            // Below 0.1 the rest is cut to 0, leaving no faint ice on screen.
            setAlpha(FreezeScreen, 0);
        }
    }
}

void PlayerFreeze::describe(engine::ClassInfo<PlayerFreeze>& c) {
    FIELD(c, FreezeScreen);
    // This key and "playerHead" are registered by name alone, with no member behind them.
    c.sceneKey("FreezeScreenTexture");
    FIELD(c, freezeON);
    FIELD(c, freezeOFF);
    FIELD(c, Hexla);
    FIELD(c, footstepScriptHolder);
    FIELD(c, player);
    c.sceneKey("playerHead");
    FIELD(c, HexlaEye);
    FIELD(c, crawlButtonParent);
    FIELD(c, joystick);
    FIELD(c, allBedButtons);
    FIELD(c, doorRay);
    FIELD(c, pickUpRay);
    FIELD(c, iceBreakSoundHolder);
    FIELD(c, playerStuckTimer);
    FIELD(c, timerCount);
    METHOD(c, playerFreezeStuck);
    METHOD(c, playerFreezeFree);
}

}  // namespace game
