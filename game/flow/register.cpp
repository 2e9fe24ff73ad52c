#include "game/flow/register.h"

#include "engine/scene/registry.h"
#include "game/flow/BetweenScenesValues.h"
#include "game/flow/GameOverScene4.h"
#include "game/flow/NeedToGetOuttrigger.h"
#include "game/flow/StartTrailer.h"
#include "game/flow/checkTheCar.h"
#include "game/flow/endDay.h"
#include "game/flow/gameOverScenes.h"
#include "game/flow/insideCarButton.h"
#include "game/flow/playerCaught.h"
#include "game/flow/playerCaughtUnderBed.h"
#include "game/flow/playerDead.h"
#include "game/flow/playerVevar.h"
#include "game/flow/resetDay.h"
#include "game/flow/splashScreenStart.h"
#include "game/flow/startNewDay.h"

namespace game {

void registerFlow(engine::Registry& r) {
    r.add<startNewDay>();
    r.add<playerCaught>();
    r.add<endDay>();
    r.add<playerCaughtUnderBed>();
    r.add<resetDay>();
    r.add<NeedToGetOuttrigger>();
    r.add<playerDead>();
    r.add<GameOverScene4>();
    r.add<gameOverScenes>();
    r.add<checkTheCar>();
    r.add<playerVevar>();
    r.add<insideCarButton>();
    r.add<splashScreenStart>();
    r.add<StartTrailer>();
    r.add<BetweenScenesValues>();
}

}  // namespace game
