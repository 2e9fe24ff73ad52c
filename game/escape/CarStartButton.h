#pragma once
// The car's start button: a press tries to start the engine.

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
template <class T>
class ClassInfo;
class Button;
}  // namespace engine

namespace game {

class CarStartButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> gameController;
    engine::Ref<engine::Button> btn1;

    void start() override;
    void OnButtonClick();

    static void describe(engine::ClassInfo<CarStartButton>& c);
};

}  // namespace game
