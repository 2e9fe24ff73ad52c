#pragma once
// The freeze effect of the freeze trap: the player stands frozen for 10 s under an ice picture,
// the controls and both rays are off, and Hexla is alerted to come and look. When the 10 s are
// up the player thaws with the ice-break sound, unless she has caught the player meanwhile; the
// speeds then come back from the height the player stands at. The end of the day fades the ice
// picture out (it clears `freezeON` and sets `freezeOFF`); the pause menu keeps the crouch
// button hidden while `playerStuckTimer` holds.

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
    bool freezeON = false;
    bool freezeOFF = false;
    engine::Ref<engine::GameObject> Hexla;
    engine::Ref<engine::GameObject> footstepScriptHolder;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> HexlaEye;
    engine::Ref<engine::GameObject> crawlButtonParent;
    engine::Ref<engine::GameObject> joystick;
    engine::Ref<engine::GameObject> allBedButtons;
    engine::Ref<engine::GameObject> doorRay;
    engine::Ref<engine::GameObject> pickUpRay;
    engine::Ref<engine::GameObject> iceBreakSoundHolder;
    bool playerStuckTimer = false;
    float timerCount = 10;

    static constexpr float kFreezeTime = 10;
    static constexpr float kFadeInTime = 4;
    static constexpr float kFadeOutTime = 2;

    void start() override;
    void update(float dt) override;

    void playerFreezeStuck();
    void playerFreezeFree();

    static void describe(engine::ClassInfo<PlayerFreeze>& c);
};

}  // namespace game
