/*
 * Passes a press of the start button on to CarState, which decides whether the engine starts.
 */
#include "game/escape/CarStartButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/escape/CarState.h"

namespace game {

void CarStartButton::start() {
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void CarStartButton::OnButtonClick() {
    // CarState is looked up on the object at press time; without one the press does nothing.
    if (CarState* car = on<CarState>(gameController)) car->startCar();
}

void CarStartButton::describe(engine::ClassInfo<CarStartButton>& c) {
    FIELD(c, gameController);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

}  // namespace game
