#pragma once
// The crouch button. A press toggles between standing and crouching: the character
// controller's height, the head's height, the controller's speeds, a sound and the button's
// picture. `PlayerHukarSig` is the crouch state others read; `standUp` stands the player up
// from outside.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
class Image;
}  // namespace engine

namespace game {

class FirstPersonController;
class SoundEffects;

class CrouchButton : public engine::Component {
public:
    engine::Ref<FirstPersonController> player;
    engine::Ref<engine::GameObject> playerHead;
    engine::Ref<engine::GameObject> hexla;  // no operation reads it
    engine::Ref<SoundEffects> soundHolder;
    bool PlayerHukarSig = false;
    SpriteRef standTexture;
    SpriteRef crouchTexture;
    engine::Ref<engine::Image> button;
    engine::Ref<engine::Button> btn1;  // its click toggles

    static constexpr float kStandHeight = 2.76f;
    static constexpr float kCrouchHeight = 1.8f;

    void start() override;
    void OnButtonClick();
    void standUp();

    static void describe(engine::ClassInfo<CrouchButton>& c);

private:
    void applyPosture(bool crouch);
};

}  // namespace game
