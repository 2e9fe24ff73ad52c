/*
 * Binds btn1's click at start and forwards it to the inventory's placePlankaHole().
 */
#include "game/items/PlankPlaceButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/items/InventoryController.h"

namespace game {

void PlankPlaceButton::start() {
    // With btn1 unassigned nothing is bound, though OnButtonClick() is still registered by name
    // below.
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void PlankPlaceButton::OnButtonClick() {
    if (InventoryController* inv = gameController.get()) inv->placePlankaHole();
}

void PlankPlaceButton::describe(engine::ClassInfo<PlankPlaceButton>& c) {
    FIELD(c, gameController);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

}  // namespace game
