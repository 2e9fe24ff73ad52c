#include "game/house/register.h"

#include "engine/scene/registry.h"
#include "game/house/AlarmLamp.h"
#include "game/house/BellRinger.h"
#include "game/house/BellZone.h"
#include "game/house/BlockedDoorProbe.h"
#include "game/house/CheckExitDoor.h"
#include "game/house/CombineMesh.h"
#include "game/house/CombineMesh2.h"
#include "game/house/DestroyAfterDelay.h"
#include "game/house/DoorButtonHandler.h"
#include "game/house/DoorOpenerRay.h"
#include "game/house/DoorStopCarve.h"
#include "game/house/ExtraLockSound.h"
#include "game/house/FallenPropReset.h"
#include "game/house/FallingPicture.h"
#include "game/house/FallingProp.h"
#include "game/house/FollowAtOffset.h"
#include "game/house/GuillotineTrigger.h"
#include "game/house/InertFogSwitch.h"
#include "game/house/LockerDoor.h"
#include "game/house/OpenMetalBox.h"
#include "game/house/Openable.h"
#include "game/house/OutdoorScrewPlate.h"
#include "game/house/ParticleHitLog.h"
#include "game/house/PlayerWindowController.h"
#include "game/house/PlayhouseCogs.h"
#include "game/house/PrisonCellDoor.h"
#include "game/house/ReferenceSampleComponent1.h"
#include "game/house/ReferenceSampleComponent2.h"
#include "game/house/ReferenceSampleTransform.h"
#include "game/house/RemoteButton.h"
#include "game/house/RemoteHintTimer.h"
#include "game/house/RemoteLockZone.h"
#include "game/house/ScrewPlate.h"
#include "game/house/SecretDoorZone.h"
#include "game/house/SlidingDoor.h"
#include "game/house/SlidingTile.h"
#include "game/house/SteelDoorSlideLock.h"
#include "game/house/SwingDoor.h"
#include "game/house/TileSideProbe.h"
#include "game/house/TileTaps.h"
#include "game/house/TunnelLock.h"
#include "game/house/UseRay.h"
#include "game/house/WardrobeDoor.h"
#include "game/house/WardrobeEntryZone.h"
#include "game/house/WaterMovement.h"
#include "game/house/WindowZone.h"

namespace game::house {

void registerClasses(engine::Registry& r) {
    // the use ray, its buttons and a development aid
    r.add<UseRay>("openDoors");
    r.add<DoorButtonHandler>("pressOpenDoor");
    r.add<DoorOpenerRay>("SeeDooropener");
    r.add<BlockedDoorProbe>("seeDoors");

    // the window the player climbs through, and its two zones
    r.add<PlayerWindowController>();
    r.add<WindowZone>();  // CanJumpIn, CanJumpOut

    // the doors, drawers, cabinet doors and lids
    r.add<Openable>();
    r.add<SwingDoor>("OpenCloseDoorV");
    r.add<LockerDoor>("lockerdoorscript");
    r.add<OpenMetalBox>();
    r.add<DoorStopCarve>("enableDisableCarve");
    r.add<WardrobeEntryZone>("triggerCloseGarderobdoor");
    r.add<WardrobeDoor>();  // IfgarderobDoorOpens, IfHgarderobDoorOpens

    // the front door and its locks, with two records that sit beside them
    r.add<CheckExitDoor>();
    r.add<PlayhouseCogs>("PlayHouseLock");
    r.add<ExtraLockSound>("ExtraLockPlaceLjud");

    // the noise props and their reset
    r.add<FallingProp>();
    r.add<FallenPropReset>("furnitureControlls");

    // the guillotine, the bell and the picture
    r.add<GuillotineTrigger>("giljotinTrigger");
    r.add<BellZone>("klockaTrigger");
    r.add<BellRinger>("klockaRinger");
    r.add<FallingPicture>("rivNerTavla");

    // the prison cell's door, the steel door's slide lock, the remote lock
    r.add<PrisonCellDoor>("prisonDoorOpenClose");
    r.add<CellDoorTrigger>();
    r.add<SteelDoorSlideLock>("SkjutplattaDoor");
    r.add<RemoteButton>("UseRemote");
    r.add<RemoteLockZone>("remoteLocktrigger");
    r.add<RemoteHintTimer>("remoteTextScript");

    // the plates and puzzles
    r.add<ScrewPlate>("skruvplatta");
    r.add<OutdoorScrewPlate>("skruvplattaOutside");
    r.add<SlidingDoor>("doorSlide");
    r.add<TunnelLock>("moveTunnellock");
    r.add<SecretDoorZone>("openSecretDoorTrigger");
    r.add<TileTaps>("movePlatta");
    r.add<SlidingTile>("plattaflyttas");
    r.add<TileSideProbe>();

    // the alarm lamp over the prison cell
    r.add<AlarmLamp>("camLampBlink");

    // the scene helpers
    r.add<CombineMesh>();
    r.add<CombineMesh2>();
    r.add<DestroyAfterDelay>();
    r.add<FollowAtOffset>("handObjectMoves");
    r.add<WaterMovement>();
    r.add<ParticleHitLog>("particleCollider");
    r.add<InertFogSwitch>("turnOffFog");
    r.add<ReferenceSampleComponent1>();
    r.add<ReferenceSampleComponent2>();
    r.add<ReferenceSampleTransform>("ReferenceSampleTansform");
}

}  // namespace game::house
