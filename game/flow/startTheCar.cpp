/*
 * Connects a UI button to the car: start adds a click handler to btn1, and a click calls startCar
 * on gameController's checkTheCar, or does nothing without one.
 */
#include "game/flow/startTheCar.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/flow/checkTheCar.h"

namespace game {

void startTheCar::start() {
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void startTheCar::OnButtonClick() {
    if (checkTheCar* car = on<checkTheCar>(gameController)) car->startCar();
}

void startTheCar::describe(engine::ClassInfo<startTheCar>& c) {
    FIELD(c, gameController);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

}  // namespace game
