#pragma once
// The hide buttons of the three beds and the two coffins: one class, each button's class name
// registered as a configuration of it, and what differs between them in a table of members.
// A press takes the player out of the world into the hiding place's view and tells Hexla where
// the player lies; the next press puts the player back beside it, facing the member's way. The
// end of the day and the under-bed end clear `PlayerHiding`.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
class Button;
}  // namespace engine

namespace game {

class HideButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> hexla;
    engine::Ref<engine::GameObject> hidingView;  // "underBed" for the beds, "inCoffin" for the coffins
    engine::Ref<engine::GameObject> underBedCam;
    engine::Ref<engine::GameObject> coffinLock;
    engine::Ref<engine::GameObject> playerPosition;
    bool PlayerHiding = false;
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> crouchButton;
    engine::Ref<engine::GameObject> soundHolder;
    engine::Ref<engine::GameObject> dropButtonHolder;
    engine::Ref<engine::GameObject> shootButtonHolder;
    engine::Ref<engine::GameObject> shootGunButtonHolder;
    engine::Ref<engine::GameObject> sprayButtonHolder;
    engine::Ref<engine::GameObject> spraySoundholder;
    engine::Ref<engine::GameObject> sprayParticle;
    engine::Ref<engine::GameObject> sprayButton;
    engine::Ref<engine::GameObject> pickupButton;
    engine::Ref<engine::GameObject> openDoorButton;
    engine::Ref<engine::GameObject> mittenRing;
    SpriteRef hideTexture;
    SpriteRef UnhideTexture;
    engine::Ref<engine::Image> button;
    engine::Ref<engine::Button> btn1;
    float lockRotXNer = 0;  // coffins: the lid's x angle while the player lies inside
    float lockRotXUpp = 0;  // and once the player is out

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<HideButton>& family);

private:
    void hide();
    void leave();
    int member_ = 0;  // which of the family this button is
};

}  // namespace game
