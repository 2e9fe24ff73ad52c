#include "game/items/register.h"

#include "engine/scene/registry.h"
#include "game/items/InventoryController.h"
#include "game/items/PickUp.h"

namespace game::items {

void registerClasses(engine::Registry& r) {
    r.add<PickUp>();
    r.add<InventoryController>();
}

}  // namespace game::items
