#pragma once
// The sensor at the garage's front: it stops the car when it arrives and offers the drive back.
// With the garage port open the car hits the brick wall behind it: the first two crashes crack
// the wall, the third breaks it and the escape view takes over. With the port shut the car only
// bounces off the port, and the first time a hint says to open it.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class CarState;

class GarageFrontSensor : public engine::Component {
public:
    engine::Ref<CarState> gameController;
    engine::Ref<engine::GameObject> forwardButton;
    engine::Ref<engine::GameObject> ReverseButton;
    engine::Ref<engine::GameObject> outOffCarButton;
    bool garagedoorOpen = false;  // set by the use ray when the port opens; never cleared
    float hitGaragedoorCounter = 0;
    engine::Ref<engine::GameObject> brickWallStart;
    engine::Ref<engine::GameObject> brickWallBroken;
    SpriteRef brokenTextureMin;
    SpriteRef brokenTextureMax;
    engine::Ref<engine::GameObject> camInCar;
    engine::Ref<engine::GameObject> escapeCam;
    engine::Ref<engine::GameObject> escapeCamNoHexla;
    engine::Ref<engine::GameObject> hexla;
    engine::Ref<engine::GameObject> dust1;
    engine::Ref<engine::GameObject> dust2;
    engine::Ref<engine::GameObject> headAnim;
    engine::Ref<engine::GameObject> carForwardSound;
    engine::Ref<engine::GameObject> engineOnSound;
    engine::Ref<engine::GameObject> crashSound;
    engine::Ref<engine::GameObject> crashSoundPort;
    engine::Ref<engine::GameObject> CarHitTriggers;
    engine::Ref<engine::GameObject> shouldOpenDoorFirstText;
    engine::Ref<engine::GameObject> optionButton;
    bool textTimerOnOff = false;
    float textTimer = 0;
    bool textShown = false;

    // Cracks the wall takes; the next crash breaks it.
    static constexpr float kCracksToBreak = 2;
    static constexpr float kTextSeconds = 3;
    static constexpr float kPracticeDifficulty = 4;

    void onTriggerEnter(engine::Collider& other) override;
    void update(float dt) override;
    engine::Routine carArrives();

    static void describe(engine::ClassInfo<GarageFrontSensor>& c);

private:
    void crackWall(const SpriteRef& texture);
    void breakThrough();
};

}  // namespace game
