#pragma once
// The car's button: it gets the player into the car, which hides them from Hexla until she
// stands beside it and shows the start button, and out again, which stops a running engine. The
// end of the day clears `PlayerHiding`.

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

class CarSeatButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> hexla;
    engine::Ref<engine::GameObject> inCoffin;
    engine::Ref<engine::GameObject> underBedCam;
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
    engine::Ref<engine::GameObject> sprayButton;
    engine::Ref<engine::GameObject> sprayParticle;
    engine::Ref<engine::GameObject> pickupButton;
    engine::Ref<engine::GameObject> openDoorButton;
    engine::Ref<engine::GameObject> mittenRing;
    SpriteRef hideTexture;
    SpriteRef UnhideTexture;
    engine::Ref<engine::Image> button;
    engine::Ref<engine::Button> btn1;
    float lockRotXNer = 0;
    float lockRotXUpp = 0;
    engine::Ref<engine::GameObject> startButton;
    engine::Ref<engine::GameObject> reverseButton;
    engine::Ref<engine::GameObject> forwardButton;
    engine::Ref<engine::GameObject> gameController;
    engine::Ref<engine::GameObject> engineOffSound;
    engine::Ref<engine::GameObject> engineOnSound;
    engine::Ref<engine::GameObject> engineStartSound;
    engine::Ref<engine::GameObject> objectsHolder;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<CarSeatButton>& c);

private:
    void getIn();
    void getOut();
};

}  // namespace game
