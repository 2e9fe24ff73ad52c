#pragma once
// A zone by the car: while the player stands in it, the car's start and drive buttons are hidden.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class CarButtonsHideZone : public engine::Component {
public:
    engine::Ref<engine::GameObject> forwardButton;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> startButton;

    void onTriggerStay(engine::Collider& other) override;

    static void describe(engine::ClassInfo<CarButtonsHideZone>& c);
};

}  // namespace game
