#include "game/items/DropButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/items/InventoryController.h"

namespace game {

void DropButton::start() {
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
}

void DropButton::OnButtonClick() {
    InventoryController* inv = gameController.get();
    if (!inv) return;
    inv->CheckInventory();
    inv->NoObjectText();
}

void DropButton::describe(engine::ClassInfo<DropButton>& c) {
    FIELD(c, gameController);
    FIELD(c, btn1);
    METHOD(c, OnButtonClick);
}

}  // namespace game
