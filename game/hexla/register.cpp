#include "game/hexla/register.h"

#include "engine/scene/registry.h"
#include "game/hexla/EnemyAIHexla.h"
#include "game/hexla/EnemyEye.h"
#include "game/hexla/HexlaFootstep.h"
#include "game/hexla/HexlaGoneText.h"
#include "game/hexla/HexlaReturn.h"
#include "game/hexla/HexlaSounds.h"

namespace game::hexla {

void registerClasses(engine::Registry& r) {
    r.add<EnemyAIHexla>().implements<ChaseRecord>();
    r.add<EnemyEye>().implements<HexlaSight>();
    r.add<HexlaSounds>();
    r.add<HexlaFootstep>();
    r.add<HexlaReturn>("hexlaRestart").implements<ReturnRecord>().standIn("Hexla's knocked-out body and return");
    r.add<HexlaGoneText>().implements<GoneNotice>().standIn("Hexla's knocked-out body and return");
}

}  // namespace game::hexla
