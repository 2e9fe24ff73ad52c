/*
 * Adds the creature and scare-prop classes to the engine's registry in one function, most of them
 * together with a string that differs from the C++ class name.
 */
#include "game/creatures/register.h"

#include "engine/scene/registry.h"
#include "game/creatures/AtticSpider.h"
#include "game/creatures/BatsFlight.h"
#include "game/creatures/BatsZone.h"
#include "game/creatures/CagedCrow.h"
#include "game/creatures/CrowArrowZone.h"
#include "game/creatures/FallingSkull.h"
#include "game/creatures/FigureTeleportZone.h"
#include "game/creatures/FloorBatsZone.h"
#include "game/creatures/FlyingHeadTimer.h"
#include "game/creatures/FollowerFigure.h"
#include "game/creatures/GhostApparition.h"
#include "game/creatures/GhostAttackSlowdown.h"
#include "game/creatures/GhostAwayZone.h"
#include "game/creatures/InertScareProp.h"
#include "game/creatures/LookAtPlayer.h"
#include "game/creatures/ManiacBreath.h"
#include "game/creatures/ManiacScream.h"
#include "game/creatures/ManiacTeleportZone.h"
#include "game/creatures/Rat.h"
#include "game/creatures/RatBite.h"
#include "game/creatures/ScareFace.h"
#include "game/creatures/SoundLoopZone.h"
#include "game/creatures/SpiderHatchButton.h"
#include "game/creatures/SpiderSounds.h"
#include "game/creatures/SpiderZone.h"
#include "game/creatures/TeddyCradle.h"
#include "game/creatures/TeddyFalls.h"
#include "game/creatures/TurningMannequin.h"
#include "game/creatures/UnderBedView.h"

namespace game::creatures {

// A new class needs both its include above and an add line here to be registered through this
// function. The strings follow no single pattern of case or spelling, so they can't be worked out
// from the class names and have to be copied exactly.
void registerClasses(engine::Registry& r) {
    r.add<LookAtPlayer>();
    r.add<GhostAttackSlowdown>("animationSpeed");
    r.add<AtticSpider>("spiderControll");
    // Differs by its capital from "bedEyes", the first of the three configurations that
    // UnderBedView describes.
    r.add<UnderBedView>("BedEyes");
    r.add<CagedCrow>("CrowControl");
    r.add<SpiderZone>();
    r.add<SpiderSounds>("spiderSoundEffects");
    r.add<SpiderHatchButton>("shootSpiderButton");
    r.add<CrowArrowZone>();
    r.add<Rat>("ratController");
    r.add<RatBite>("ratBite");
    // This string and the C++ name have only the teddy in common; searching for one does not find
    // the other.
    r.add<TeddyCradle>("teddyInVagga");
    r.add<TeddyFalls>("teddyFalls");
    r.add<GhostApparition>("oriskaAppear");
    r.add<GhostAwayZone>("deactivateOriska");

    // the scare props
    r.add<TurningMannequin>("manikinMove");
    r.add<FallingSkull>("skullTrigger");
    // Easily confused with the next entry: "batsTrigger" belongs to BatsZone, "TriggerBats" to
    // FloorBatsZone.
    r.add<BatsZone>("batsTrigger");
    r.add<FloorBatsZone>("TriggerBats");
    r.add<BatsFlight>("destroyBats");
    r.add<SoundLoopZone>("SkibidiTrigger");
    r.add<InertScareProp>();
    r.add<ManiacBreath>("maniacBreath");
    r.add<ManiacScream>("maniacScream");

    // the flying head, the teleport zones and the follower figure
    r.add<FlyingHeadTimer>();
    // Here the string and the class name share no word at all, as with "SkibidiTrigger" and
    // SoundLoopZone above.
    r.add<ScareFace>("MomHead");
    r.add<FigureTeleportZone>();
    r.add<ManiacTeleportZone>("teleportAwayTrigger");
    r.add<FollowerFigure>("AIfollow");
}

}  // namespace game::creatures
