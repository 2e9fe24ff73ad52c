#include "game/house/register.h"

#include "engine/scene/registry.h"
#include "game/house/BlockedDoorProbe.h"
#include "game/house/CheckExitDoor.h"
#include "game/house/DoorButtonHandler.h"
#include "game/house/DoorOpenerRay.h"
#include "game/house/DoorStopCarve.h"
#include "game/house/FallenPropReset.h"
#include "game/house/FallingProp.h"
#include "game/house/GuillotineTrigger.h"
#include "game/house/LockerDoor.h"
#include "game/house/OpenMetalBox.h"
#include "game/house/Openable.h"
#include "game/house/PlayhouseCogs.h"
#include "game/house/PrisonCellDoor.h"
#include "game/house/SceneHelpers.h"
#include "game/house/ScrewPlate.h"
#include "game/house/SwingDoor.h"
#include "game/house/UseRay.h"

namespace game::house {

void registerClasses(engine::Registry& r) {
    r.add<DoorStopCarve>("enableDisableCarve");
    r.add<UseRay>("openDoors");
    r.add<DoorButtonHandler>("pressOpenDoor");
    r.add<DoorOpenerRay>("SeeDooropener");
    r.add<BlockedDoorProbe>("seeDoors");
    r.add<Openable>();
    r.add<SwingDoor>("OpenCloseDoorV");
    r.add<LockerDoor>("lockerdoorscript");
    r.add<OpenMetalBox>();
    r.add<FallenPropReset>("furnitureControlls");
    // Declared for the interaction ray; their behaviour comes with their own parts of the house.
    r.add<CheckExitDoor>();
    r.add<PlayhouseCogs>("PlayHouseLock");
    r.add<ExtraLockSound>("ExtraLockPlaceLjud");
    r.add<GuillotineTrigger>("giljotinTrigger");
    r.add<PrisonCellDoor>("prisonDoorOpenClose");
    r.add<ScrewPlate>("skruvplatta");
    r.add<OutdoorScrewPlate>("skruvplattaOutside");
    r.add<FallingProp>();
    r.add<CombineMesh>();
    r.add<CombineMesh2>();
    r.add<DestroyAfterDelay>("destroyInSeconds");
    r.add<FollowAtOffset>("handObjectMoves");
    r.add<WaterMovement>();
    r.add<ParticleHitLog>("particleCollider");
    r.add<InertFogSwitch>("turnOffFog");
    r.add<ReferenceSampleComponent1>();
    r.add<ReferenceSampleComponent2>();
    r.add<ReferenceSampleTransform>("ReferenceSampleTansform");
}

}  // namespace game::house
