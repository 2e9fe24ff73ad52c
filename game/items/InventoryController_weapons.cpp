// What the weapons take out of the hand: the parts of the shotgun laid on its table, the arrow
// shot from the crossbow.

#include "game/items/InventoryController.h"

namespace game {

void InventoryController::shotgunPartLaid(int part) {
    bool InventoryController::*parts[] = {&InventoryController::havegunDel1, &InventoryController::havegunDel2,
                                          &InventoryController::havegunDel3};
    if (part >= 1 && part <= 3) this->*parts[part - 1] = false;
}

void InventoryController::arrowShot() { haveArrow = armborstArrowOK = false; }

}  // namespace game
