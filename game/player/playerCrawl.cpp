/*
 * Switches the player between crouching and standing. A click on the button toggles
 * PlayerHukarSig, standUp asks for standing outright, and both go through applyPosture, which
 * changes the controller's height, the speeds, the head position, the sound and the button's
 * sprite together. A missing target is skipped while the rest still change.
 */
#include "game/player/playerCrawl.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/scene/registry.h"
#include "game/house/soundEffects.h"
#include "game/player/FPSControllerNEW.h"

namespace game {

void playerCrawl::start() {
    // The listener lives as long as this component: a click after it is gone does nothing.
    bridge::buttonAddClickListener(btn1.get(), *this, [this] { OnButtonClick(); });
}

void playerCrawl::OnButtonClick() { applyPosture(!PlayerHukarSig); }

// Runs in full even when the player already stands, so the standing sound call is made again too.
void playerCrawl::standUp() { applyPosture(false); }

void playerCrawl::applyPosture(bool crouch) {
    engine::GameObject* p = player.get();
    // ccSetHeight accepts null, so p is tested just for the component lookup that follows.
    bridge::ccSetHeight(p, crouch ? kCrouchHeight : kStandHeight);
    if (auto* fps = p ? p->getComponent<FPSControllerNEW>() : nullptr) {
        fps->forwardSpeed = crouch ? 1.0f : 5.0f;
        fps->backwardSpeed = crouch ? 1.0f : 4.0f;
        fps->sidestepSpeed = crouch ? 1.0f : 5.0f;
        fps->playerCrouch = crouch;
    }
    if (engine::GameObject* head = playerHead.get())
        head->transform().setLocalPosition(crouch ? engine::Vec3{0, 0.016f, 0} : engine::Vec3{0, 0.786f, 0});
    // Set whatever was found above, because OnButtonClick takes the opposite of this flag as the
    // next posture.
    PlayerHukarSig = crouch;
    if (engine::GameObject* s = soundHolder.get())
        if (auto* sfx = s->getComponent<soundEffects>()) {
            if (crouch)
                sfx->hukarSig();
            else
                sfx->standUp();
        }
    bridge::imageSetSprite(button.get(), crouch ? crouchTexture : standTexture);
}

void playerCrawl::describe(engine::ClassInfo<playerCrawl>& c) {
    FIELD(c, player);
    FIELD(c, playerHead);
    FIELD(c, hexlaParent);
    FIELD(c, hexla);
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
