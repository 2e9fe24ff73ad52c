#include "game/items/register.h"

#include "engine/scene/registry.h"
#include "game/items/InventoryController.h"
#include "game/items/PickUp.h"
#include "game/items/RandomPlace.h"
#include "game/items/SeeObjects.h"
#include "game/items/dropObjects.h"
#include "game/items/haveObjects.h"
#include "game/items/placePlanka.h"
#include "game/items/sprayPepper.h"
#include "game/items/sprintScript.h"
#include "game/items/tavelbitTrigger.h"

namespace game::items {

void registerClasses(engine::Registry& r) {
    r.add<PickUp>();
    r.add<InventoryController>();
    r.add<SeeObjects>();
    r.add<dropObjects>();
    r.add<placePlanka>();
    r.add<placePlankaHole>();
    r.add<plankaHitSpot>();
    r.add<tavelbitTrigger>();
    r.add<sprintScript>();
    r.add<haveObjects>();
    r.add<CountKeys>();
    r.add<CountBooks>();
    r.add<RandomPlace>();
    r.add<OrbGizmo>();
    r.add<sprayPepper>();
}

}  // namespace game::items
