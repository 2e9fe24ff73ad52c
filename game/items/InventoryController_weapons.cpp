// What the weapons take out of the hand and ask of it: the parts of the shotgun laid on its table, the arrow
// shot from the crossbow.

#include "game/items/InventoryController.h"

namespace game {

bool InventoryController::holdsShotgunPart(int part) const {
    const bool* parts[] = {&havegunDel1, &havegunDel2, &havegunDel3};
    return part >= 1 && part <= 3 && *parts[part - 1];
}

void InventoryController::shotgunPartLaid(int part) {
    bool* parts[] = {&havegunDel1, &havegunDel2, &havegunDel3};
    if (part >= 1 && part <= 3) *parts[part - 1] = false;
}

void InventoryController::arrowShot() { haveArrow = armborstArrowOK = false; }

}  // namespace game
