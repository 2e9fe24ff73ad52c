/*
 * Switches the player between standing and crouching. The click and standUp() both go through
 * applyPosture, which sets body, head, speeds, flag, sound and picture together so they agree.
 */
#include "game/player/CrouchButton.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/player/FirstPersonController.h"
#include "game/sounds/SoundEffects.h"

namespace game {

void CrouchButton::start() {
    // The listener lives as long as this component: a click after it is gone does nothing.
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

// The new posture comes from the current flag, so after an outside standUp() the next click
// crouches.
void CrouchButton::OnButtonClick() { applyPosture(!PlayerHukarSig); }

void CrouchButton::standUp() { applyPosture(false); }

// Does not compare with the current posture: standing up a player who already stands plays the
// sound again. Each reference is checked separately, so an empty one skips only its own part.
void CrouchButton::applyPosture(bool crouch) {
    FirstPersonController* fps = player.get();
    if (auto* cc = fps ? fps->gameObject().getComponent<engine::CharacterController>() : nullptr)
        cc->height = crouch ? kCrouchHeight : kStandHeight;
    if (fps) {
        fps->setSpeeds(crouch ? FirstPersonController::kCrouched : FirstPersonController::kStanding);
        fps->playerCrouch = crouch;
    }
    // Crouching lowers the head by 0.77, from 0.786 to 0.016 in its parent's space, while the
    // controller's height drops by 0.96.
    if (engine::GameObject* head = playerHead.get())
        head->transform().setLocalPosition(crouch ? engine::Vec3{0, 0.016f, 0} : engine::Vec3{0, 0.786f, 0});
    PlayerHukarSig = crouch;
    if (SoundEffects* sfx = soundHolder.get()) {
        if (crouch)
            sfx->hukarSig();
        else
            sfx->standUp();
    }
    if (engine::Image* img = button.get()) img->sprite = crouch ? crouchTexture : standTexture;
}

void CrouchButton::describe(engine::ClassInfo<CrouchButton>& c) {
    // Optional: what is found at start, what nothing reads, and the set pieces the house may lack.
    FIELD(c, player);
    FIELD(c, playerHead);
    c.sceneKey("hexlaParent");
    FIELD(c, hexla).optional();
    FIELD(c, soundHolder);
    FIELD(c, PlayerHukarSig);
    FIELD(c, standTexture);
    FIELD(c, crouchTexture);
    FIELD(c, button);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
    METHOD(c, standUp);
}

}  // namespace game
