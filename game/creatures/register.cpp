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
    r.add<AtticSpider>("spiderControll");
    r.add<UnderBedView>("BedEyes");
    r.add<CagedCrow>("CrowControl");
    r.add<SpiderHatchButton>("shootSpiderButton");
    r.add<Rat>("ratController");
}

}  // namespace game::creatures
