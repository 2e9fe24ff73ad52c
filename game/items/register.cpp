#include "game/items/register.h"

#include "engine/scene/registry.h"
#include "game/items/InventoryController.h"
#include "game/items/PickUp.h"

namespace game::items {

void registerClasses(engine::Registry& r) {
    PickUp::describe(r.add<PickUp>("PickUp"));
    InventoryController::describe(r.add<InventoryController>("InventoryController"));
}

}  // namespace game::items
