#include "game/items/CrossbowFireButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/items/CrossbowShot.h"

namespace game {

void CrossbowFireButton::start() {
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void CrossbowFireButton::OnButtonClick() {
    if (CrossbowShot* shot = shootHolder.get()) shot->shooting = true;
}

void CrossbowFireButton::describe(engine::ClassInfo<CrossbowFireButton>& c) {
    FIELD(c, shootHolder);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

}  // namespace game
