#include "game/enemies/register.h"

#include "engine/scene/registry.h"
#include "game/enemies/CrowControl.h"
#include "game/enemies/EnemyAIHexla.h"
#include "game/enemies/EnemyEye.h"
#include "game/enemies/FadeHuntMusic.h"
#include "game/enemies/HexlaFootstep.h"
#include "game/enemies/HexlaSounds.h"
#include "game/enemies/LookAtPlayer.h"
#include "game/enemies/animationSpeed.h"
#include "game/enemies/enableDisableCarve.h"
#include "game/enemies/fadeUpDownHexlaHunt.h"
#include "game/enemies/fadeUpDownTeddyMusic.h"
#include "game/enemies/spiderControll.h"

namespace game::enemies {

void registerClasses(engine::Registry& r) {
    EnemyAIHexla::describe(r.add<EnemyAIHexla>("EnemyAIHexla"));
    EnemyEye::describe(r.add<EnemyEye>("EnemyEye"));
    HexlaSounds::describe(r.add<HexlaSounds>("HexlaSounds"));
    HexlaFootstep::describe(r.add<HexlaFootstep>("HexlaFootstep"));
    fadeUpDownHexlaHunt::describe(r.add<fadeUpDownHexlaHunt>("fadeUpDownHexlaHunt"));
    fadeUpDownTeddyMusic::describe(r.add<fadeUpDownTeddyMusic>("fadeUpDownTeddyMusic"));
    FadeHuntMusic::describe(r.add<FadeHuntMusic>("FadeHuntMusic"));
    LookAtPlayer::describe(r.add<LookAtPlayer>("LookAtPlayer"));
    animationSpeed::describe(r.add<animationSpeed>("animationSpeed"));
    enableDisableCarve::describe(r.add<enableDisableCarve>("enableDisableCarve"));
    spiderControll::describe(r.add<spiderControll>("spiderControll"));
    CrowControl::describe(r.add<CrowControl>("CrowControl"));
}

}  // namespace game::enemies
