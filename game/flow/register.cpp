#include "game/flow/register.h"

#include "engine/scene/registry.h"
#include "game/flow/GameOverScene4.h"
#include "game/flow/NeedToGetOuttrigger.h"
#include "game/flow/checkTheCar.h"
#include "game/flow/endDay.h"
#include "game/flow/gameOverScenes.h"
#include "game/flow/playerCaught.h"
#include "game/flow/playerCaughtUnderBed.h"
#include "game/flow/playerDead.h"
#include "game/flow/playerVevar.h"
#include "game/flow/resetDay.h"
#include "game/flow/startNewDay.h"

namespace game {

void registerFlow(engine::Registry& r) {
    startNewDay::describe(r.add<startNewDay>("startNewDay"));
    playerCaught::describe(r.add<playerCaught>("playerCaught"));
    endDay::describe(r.add<endDay>("endDay"));
    playerCaughtUnderBed::describe(r.add<playerCaughtUnderBed>("playerCaughtUnderBed"));
    resetDay::describe(r.add<resetDay>("resetDay"));
    NeedToGetOuttrigger::describe(r.add<NeedToGetOuttrigger>("NeedToGetOuttrigger"));
    playerDead::describe(r.add<playerDead>("playerDead"));
    GameOverScene4::describe(r.add<GameOverScene4>("GameOverScene4"));
    gameOverScenes::describe(r.add<gameOverScenes>("gameOverScenes"));
    checkTheCar::describe(r.add<checkTheCar>("checkTheCar"));
    playerVevar::describe(r.add<playerVevar>("playerVevar"));
}

}  // namespace game
