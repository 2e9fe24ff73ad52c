#pragma once
// The pepper spray's button. Declared here with its scene fields, so that the
// inventory can arm and disarm it through a typed reference when the spray is picked up or
// dropped; the spraying comes with the pepper spray.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/items_verbs.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class PepperSprayButton : public SprayButton {
public:
    engine::Ref<engine::GameObject> spray;        // the spray's particle effect
    engine::Ref<engine::GameObject> soundHolder;  // the spray sound, on while spraying
    engine::Ref<engine::Button> btn1;
    bool sprayTime = false;  // a spray is under way
    engine::Ref<engine::GameObject> checkSpray;

    void stopSpraying() override { sprayTime = false; }

    static void describe(engine::ClassInfo<PepperSprayButton>& c);
};

}  // namespace game
