/*
 * Adds the enemy component classes to the engine's registry in one pass, which is what makes them
 * reachable by class name through helpers such as io::component and io::call.
 */
#include "game/enemies/register.h"

#include "engine/scene/registry.h"
#include "game/enemies/BedEyes.h"
#include "game/enemies/CrowControl.h"
#include "game/enemies/EnemyAIHexla.h"
#include "game/enemies/EnemyEye.h"
#include "game/enemies/FadeHuntMusic.h"
#include "game/enemies/HexlaFootstep.h"
#include "game/enemies/HexlaGoneText.h"
#include "game/enemies/HexlaSounds.h"
#include "game/enemies/LookAtPlayer.h"
#include "game/enemies/animationSpeed.h"
#include "game/enemies/enableDisableCarve.h"
#include "game/enemies/fadeUpDownHexlaHunt.h"
#include "game/enemies/fadeUpDownTeddyMusic.h"
#include "game/enemies/hexlaRestart.h"
#include "game/enemies/spiderControll.h"

namespace game::enemies {

// A new enemy class needs its header included above and an add line here. Without the add line, a
// lookup by its class name finds no component, and io::call returns false without any error.
void registerClasses(engine::Registry& r) {
    r.add<EnemyAIHexla>();
    r.add<EnemyEye>();
    r.add<HexlaSounds>();
    r.add<HexlaFootstep>();
    r.add<fadeUpDownHexlaHunt>();
    r.add<fadeUpDownTeddyMusic>();
    r.add<FadeHuntMusic>();
    r.add<LookAtPlayer>();
    r.add<animationSpeed>();
    r.add<enableDisableCarve>();
    r.add<hexlaRestart>();
    r.add<HexlaGoneText>();
    r.add<spiderControll>();
    r.add<BedEyes>();
    r.add<CrowControl>();
}

}  // namespace game::enemies
