/*
 * Passes a click on btn1 to the inventory: start binds the handler, which calls CheckInventory and
 * then NoObjectText, in that order. Without an inventory a click does nothing.
 */
#include "game/items/dropObjects.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/items/InventoryController.h"

namespace game {

void dropObjects::start() {
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void dropObjects::OnButtonClick() {
    InventoryController* inv = gameController.get();
    if (!inv) return;
    inv->CheckInventory();
    inv->NoObjectText();
}

void dropObjects::describe(engine::ClassInfo<dropObjects>& c) {
    FIELD(c, gameController);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

}  // namespace game
