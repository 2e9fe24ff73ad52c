#include "engine/scene/registry.h"
#include "game/hexla/AtticPlankZone.h"
#include "game/hexla/CarStandZone.h"
#include "game/hexla/CellCamera.h"
#include "game/hexla/CellDoorZone.h"
#include "game/hexla/CloseSensor.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/hexla/EnemyEye.h"
#include "game/hexla/HearingZone.h"
#include "game/hexla/HexlaFootstep.h"
#include "game/hexla/HexlaGoneText.h"
#include "game/hexla/HexlaReturn.h"
#include "game/hexla/HexlaSounds.h"
#include "game/hexla/NavDesignAid.h"
#include "game/hexla/NearSightZone.h"
#include "game/hexla/PresenceZone.h"

namespace game::hexla {

void registerClasses(engine::Registry& r) {
    r.add<EnemyAIHexla>().implements<ChaseRecord>();
    r.add<EnemyEye>().implements<HexlaSight>();
    r.add<HexlaSounds>();
    r.add<HexlaFootstep>();
    r.add<HexlaReturn>("hexlaRestart").implements<ReturnRecord>().standIn("Hexla's knocked-out body and return");
    r.add<HexlaGoneText>().implements<GoneNotice>().standIn("Hexla's knocked-out body and return");
    r.add<NearSightZone>("hexlaSeePlayerTrigger");
    r.add<CloseSensor>("HexlaCloseSensor");
    r.add<HearingZone>("HexlaHear");
    r.add<CarStandZone>("hexlaStandCarTrigger");
    r.add<AtticPlankZone>("stopHexla");
    r.add<CellDoorZone>("hexlaClosePrisondoor");
    r.add<CellCamera>("cameraSeeTrigger");
    r.add<PresenceZone>("turnOffHeyes");
    r.add<NavDesignAid>();  // MovoToNavMesh, NPCMovement, CalculatePathTest
}

}  // namespace game::hexla
