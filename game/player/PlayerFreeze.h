#pragma once
// The freeze effect: the ice picture over the screen and the countdown that holds the player
// in a freeze trap. Only its record is here yet: the end of the day clears `freezeON` and sets
// `freezeOFF`; the freeze itself comes with the traps.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
}  // namespace engine

namespace game {

class PlayerFreeze : public engine::Component {
public:
    engine::Ref<engine::Image> FreezeScreen;
    engine::Ref<engine::GameObject> FreezeScreenTexture;
    bool freezeON = false;
    bool freezeOFF = false;
    engine::Ref<engine::GameObject> Hexla;
    engine::Ref<engine::GameObject> footstepScriptHolder;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> playerHead;
    engine::Ref<engine::GameObject> HexlaEye;
    engine::Ref<engine::GameObject> crawlButtonParent;
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> allBedButtons;
    engine::Ref<engine::GameObject> doorRay;
    engine::Ref<engine::GameObject> pickUpRay;
    engine::Ref<engine::GameObject> iceBreakSoundHolder;
    bool playerStuckTimer = false;
    float timerCount = 10;

    static void describe(engine::ClassInfo<PlayerFreeze>& c);
};

}  // namespace game
