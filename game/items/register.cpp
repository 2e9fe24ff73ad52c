/*
 * Lists the item classes for the engine's registry in one call. An entry with a string is
 * registered under that name, which can differ from the C++ one, as with InteractionRay and
 * "PickUp"; implements names an interface the class also serves as. The classes live in game and
 * are found from game::items by ordinary name lookup.
 */
#include "game/items/register.h"

#include "engine/scene/registry.h"
#include "game/items/ArrowLanding.h"
#include "game/items/CountBooks.h"
#include "game/items/CountKeys.h"
#include "game/items/CrossbowFireButton.h"
#include "game/items/CrossbowShot.h"
#include "game/items/DropButton.h"
#include "game/items/FlyingArrowHit.h"
#include "game/items/InteractionRay.h"
#include "game/items/InventoryController.h"
#include "game/items/OrbGizmo.h"
#include "game/items/PepperSprayButton.h"
#include "game/items/PepperSprayHit.h"
#include "game/items/PickUpButtonHandler.h"
#include "game/items/PictureFrameZone.h"
#include "game/items/PlankHoleZone.h"
#include "game/items/PlankPassage.h"
#include "game/items/PlankPlaceButton.h"
#include "game/items/PlatePuzzleProgress.h"
#include "game/items/PressurePlate.h"
#include "game/items/PrisonDoorSpring.h"
#include "game/items/RandomPlace.h"
#include "game/items/ShotgunFireButton.h"
#include "game/items/ShotgunShot.h"
#include "game/items/ShotgunTable.h"
#include "game/items/SprayCharges.h"

namespace game::items {

void registerClasses(engine::Registry& r) {
    r.add<InteractionRay>("PickUp").implements<ItemRay>();
    r.add<InventoryController>().implements<HeldItems>();
    // The string is separate from the class name: renaming PickUpButtonHandler must leave
    // "SeeObjects" alone, or whatever refers to that name no longer matches.
    r.add<PickUpButtonHandler>("SeeObjects");
    r.add<DropButton>("dropObjects");
    r.add<PlankHoleZone>("placePlanka");
    r.add<PlankPlaceButton>("placePlankaHole");
    r.add<PlankPassage>("plankaHitSpot");
    r.add<PictureFrameZone>("tavelbitTrigger");
    r.add<PrisonDoorSpring>("sprintScript");
    r.add<PlatePuzzleProgress>("haveObjects");
    r.add<PressurePlate>("tryckplatta");
    r.add<CountKeys>();
    r.add<CountBooks>();
    // No name is given here: RandomPlace::describe sets up the configurations RandomDunkPlace,
    // RandomKeyPlace and RandomKofotPlace.
    r.add<RandomPlace>();
    r.add<OrbGizmo>();
    r.add<PepperSprayButton>("sprayPepper").implements<SprayButton>();
    r.add<SprayCharges>("checkSprayCounter");
    r.add<PepperSprayHit>();
    r.add<ShotgunTable>("DeliverShotgunParts");
    r.add<ShotgunFireButton>("shootGunButton");
    r.add<ShotgunShot>("shootGun");
    r.add<CrossbowFireButton>("shootArrowButton");
    r.add<CrossbowShot>("ShootArrow");
    r.add<FlyingArrowHit>("arrowHit");
    r.add<ArrowLanding>("arrowFalls");
}

}  // namespace game::items
