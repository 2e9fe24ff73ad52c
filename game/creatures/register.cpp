#include "game/creatures/register.h"

#include "engine/scene/registry.h"
#include "game/creatures/AtticSpider.h"
#include "game/creatures/CagedCrow.h"
#include "game/creatures/GhostAttackSlowdown.h"
#include "game/creatures/LookAtPlayer.h"
#include "game/creatures/Rat.h"
#include "game/creatures/SpiderHatchButton.h"
#include "game/creatures/UnderBedView.h"

namespace game::creatures {

void registerClasses(engine::Registry& r) {
    r.add<LookAtPlayer>();
    r.add<GhostAttackSlowdown>("animationSpeed");
    r.add<AtticSpider>("spiderControll").standIn("the attic spider");
    r.add<UnderBedView>("BedEyes").standIn("the scare props");
    r.add<CagedCrow>("CrowControl").standIn("the caged crow");
    r.add<SpiderHatchButton>("shootSpiderButton").standIn("the attic spider");
    r.add<Rat>("ratController").standIn("the rats");
}

}  // namespace game::creatures
