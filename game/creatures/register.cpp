#include "game/creatures/register.h"

#include "engine/scene/registry.h"
#include "game/creatures/AtticSpider.h"
#include "game/creatures/CagedCrow.h"
#include "game/creatures/CrowArrowZone.h"
#include "game/creatures/GhostApparition.h"
#include "game/creatures/GhostAttackSlowdown.h"
#include "game/creatures/GhostAwayZone.h"
#include "game/creatures/LookAtPlayer.h"
#include "game/creatures/Rat.h"
#include "game/creatures/RatBite.h"
#include "game/creatures/SpiderHatchButton.h"
#include "game/creatures/SpiderSounds.h"
#include "game/creatures/SpiderZone.h"
#include "game/creatures/TeddyCradle.h"
#include "game/creatures/TeddyFalls.h"
#include "game/creatures/UnderBedView.h"

namespace game::creatures {

void registerClasses(engine::Registry& r) {
    r.add<LookAtPlayer>();
    r.add<GhostAttackSlowdown>("animationSpeed");
    r.add<AtticSpider>("spiderControll");
    r.add<UnderBedView>("BedEyes").standIn("the scare props");
    r.add<CagedCrow>("CrowControl");
    r.add<SpiderZone>();
    r.add<SpiderSounds>("spiderSoundEffects");
    r.add<SpiderHatchButton>("shootSpiderButton");
    r.add<CrowArrowZone>();
    r.add<Rat>("ratController");
    r.add<RatBite>("ratBite");
    r.add<TeddyCradle>("teddyInVagga");
    r.add<TeddyFalls>("teddyFalls");
    r.add<GhostApparition>("oriskaAppear");
    r.add<GhostAwayZone>("deactivateOriska");
}

}  // namespace game::creatures
