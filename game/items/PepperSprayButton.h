#pragma once
// The pepper spray's button ("sprayPepper"), shown while the spray is in hand. A press sprays
// for 1 s and uses one of the charges of the whole game; a press during a spray does nothing,
// and with no charge left it shows that the spray is empty. Hiding, getting into the car and
// picking the spray up end a spray under way (`sprayTime`).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/common/items_verbs.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class SprayCharges;

class PepperSprayButton : public SprayButton {
public:
    engine::Ref<engine::GameObject> spray;        // the spray's particle effect
    engine::Ref<engine::GameObject> soundHolder;  // the spray sound, on while spraying
    engine::Ref<engine::Button> btn1;
    bool sprayTime = false;  // a spray is under way
    engine::Ref<SprayCharges> checkSpray;

    static constexpr float kSpraySeconds = 1;

    void start() override;
    void OnButtonClick();
    engine::Routine time();

    void stopSpraying() override { sprayTime = false; }

    static void describe(engine::ClassInfo<PepperSprayButton>& c);
};

}  // namespace game
