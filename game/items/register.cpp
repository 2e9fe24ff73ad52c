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
    PickUp::describe(r.add<PickUp>("PickUp"));
    InventoryController::describe(r.add<InventoryController>("InventoryController"));
    SeeObjects::describe(r.add<SeeObjects>("SeeObjects"));
    dropObjects::describe(r.add<dropObjects>("dropObjects"));
    placePlanka::describe(r.add<placePlanka>("placePlanka"));
    placePlankaHole::describe(r.add<placePlankaHole>("placePlankaHole"));
    plankaHitSpot::describe(r.add<plankaHitSpot>("plankaHitSpot"));
    tavelbitTrigger::describe(r.add<tavelbitTrigger>("tavelbitTrigger"));
    sprintScript::describe(r.add<sprintScript>("sprintScript"));
    haveObjects::describe(r.add<haveObjects>("haveObjects"));
    CountKeys::describe(r.add<CountKeys>("CountKeys"));
    CountBooks::describe(r.add<CountBooks>("CountBooks"));
    RandomPlace::registerConfigurations(r);
    OrbGizmo::describe(r.add<OrbGizmo>("OrbGizmo"));
    sprayPepper::describe(r.add<sprayPepper>("sprayPepper"));
}

}  // namespace game::items
