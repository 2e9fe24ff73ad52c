/*
 * Adds the Hexla classes to the registry, each with the interface through which other code may
 * hold it. A string argument registers a class under a name other than its C++ one, so renaming
 * the class must leave that string alone.
 */
#include "game/hexla/register.h"

#include "engine/scene/registry.h"
#include "game/hexla/AtticPlankZone.h"
#include "game/hexla/BodyFallSound.h"
#include "game/hexla/CarBumperZone.h"
#include "game/hexla/CarStandZone.h"
#include "game/hexla/CellCamera.h"
#include "game/hexla/CellDoorZone.h"
#include "game/hexla/CloseSensor.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/hexla/EnemyEye.h"
#include "game/hexla/FadingBody.h"
#include "game/hexla/FrozenStatue.h"
#include "game/hexla/HearingZone.h"
#include "game/hexla/HexlaFootstep.h"
#include "game/hexla/HexlaGoneText.h"
#include "game/hexla/HexlaReturn.h"
#include "game/hexla/HexlaSounds.h"
#include "game/hexla/NavDesignAid.h"
#include "game/hexla/NearSightZone.h"
#include "game/hexla/PresenceZone.h"
#include "game/hexla/RagdollSpawner.h"
#include "game/hexla/ThrownFromPlayer.h"

namespace game::hexla {

void registerClasses(engine::Registry& r) {
    // The bell zone, the blast and the exit door know her only as `ChaseRecord`; the last two look
    // that interface up on her object with `getComponent`.
    r.add<EnemyAIHexla>().implements<ChaseRecord>();
    r.add<EnemyEye>().implements<HexlaSight>();
    r.add<HexlaSounds>();
    r.add<HexlaFootstep>();
    // `ReturnRecord` carries the `playerFellDead` call that cuts her countdown short.
    r.add<HexlaReturn>("hexlaRestart").implements<ReturnRecord>();
    r.add<HexlaGoneText>().implements<GoneNotice>();
    r.add<FadingBody>();
    r.add<FrozenStatue>("HexlaBreak");
    r.add<RagdollSpawner>("spawnRagdoll");
    r.add<BodyFallSound>("ragdollFallSound");
    r.add<CarBumperZone>("carHitHexla");
    r.add<ThrownFromPlayer>("adForceToBody");
    r.add<NearSightZone>("hexlaSeePlayerTrigger");
    r.add<CloseSensor>("HexlaCloseSensor");
    r.add<HearingZone>("HexlaHear");
    r.add<CarStandZone>("hexlaStandCarTrigger");
    r.add<AtticPlankZone>("stopHexla");
    r.add<CellDoorZone>("hexlaClosePrisondoor");
    r.add<CellCamera>("cameraSeeTrigger");
    r.add<PresenceZone>("turnOffHeyes");
    // No name is given here because `describe` supplies three, one for each configuration.
    r.add<NavDesignAid>();  // MovoToNavMesh, NPCMovement, CalculatePathTest
}

}  // namespace game::hexla
