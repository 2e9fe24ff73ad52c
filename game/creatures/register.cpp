#include "game/creatures/register.h"

#include "engine/scene/registry.h"
#include "game/creatures/AtticSpider.h"
#include "game/creatures/CagedCrow.h"
#include "game/creatures/FollowerFigure.h"
#include "game/creatures/GhostAttackSlowdown.h"
#include "game/creatures/LookAtPlayer.h"
#include "game/creatures/UnderBedView.h"

namespace game::creatures {

void registerClasses(engine::Registry& r) {
    r.add<LookAtPlayer>();
    r.add<GhostAttackSlowdown>("animationSpeed");
    r.add<AtticSpider>("spiderControll");
    r.add<UnderBedView>("BedEyes");
    r.add<CagedCrow>("CrowControl");
    r.add<FollowerFigure>("AIfollow").standIn("the follower figure");
}

}  // namespace game::creatures
