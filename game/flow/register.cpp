/*
 * Adds the component classes of the game flow to the engine's registry in one function. It keeps
 * no state and has no conditions: a call adds the whole list, one line per class.
 */
#include "game/flow/register.h"

#include "engine/scene/registry.h"
#include "game/flow/BetweenScenesValues.h"
#include "game/flow/GameOverScene4.h"
#include "game/flow/NeedToGetOuttrigger.h"
#include "game/flow/StartTrailer.h"
#include "game/flow/carBackSensor.h"
#include "game/flow/carFrontSensor.h"
#include "game/flow/carbumberTrigger.h"
#include "game/flow/checkTheCar.h"
#include "game/flow/destroyCarDoor.h"
#include "game/flow/endDay.h"
#include "game/flow/fillingFuel.h"
#include "game/flow/forwardCar.h"
#include "game/flow/gameOverScenes.h"
#include "game/flow/inactivateButtons.h"
#include "game/flow/insideCarButton.h"
#include "game/flow/motorhuvLoss.h"
#include "game/flow/playerCaught.h"
#include "game/flow/playerCaughtUnderBed.h"
#include "game/flow/playerDead.h"
#include "game/flow/playerVevar.h"
#include "game/flow/pressFueltankButton.h"
#include "game/flow/resetDay.h"
#include "game/flow/reverseCar.h"
#include "game/flow/splashScreenStart.h"
#include "game/flow/startEndScene.h"
#include "game/flow/startNewDay.h"
#include "game/flow/startTheCar.h"
#include "game/flow/stopRopeTrigger.h"
#include "game/flow/theEndCarEscape.h"
#include "game/flow/vevaBrunnsVev.h"
#include "game/flow/vevarBrunnLjud.h"

namespace game {

// A new flow class needs two changes here: its header among the includes, as add takes the
// complete type, and a line in this list.
void registerFlow(engine::Registry& r) {
    r.add<startNewDay>();
    r.add<startEndScene>();
    r.add<startTheCar>();
    r.add<fillingFuel>();
    r.add<pressFueltankButton>();
    r.add<inactivateButtons>();
    r.add<vevarBrunnLjud>();
    r.add<vevaBrunnsVev>();
    r.add<stopRopeTrigger>();
    // This class and the five after it have no header of their own name above; their declarations
    // come in through the other includes.
    r.add<playEndMusic>();
    r.add<endSound>();
    r.add<EndHexlaSound>();
    r.add<animationSpeed1>();
    r.add<changeTextureNightmare>();
    r.add<changeTextureNightmareSecond>();
    // playerCaught looks up endDay on another object, as playerCaughtUnderBed does with
    // startNewDay and resetDay, so these classes work as a group.
    r.add<playerCaught>();
    r.add<endDay>();
    r.add<playerCaughtUnderBed>();
    r.add<resetDay>();
    r.add<NeedToGetOuttrigger>();
    r.add<playerDead>();
    r.add<GameOverScene4>();
    r.add<gameOverScenes>();
    r.add<checkTheCar>();
    // Its fields are written by vevaBrunnsVev and stopRopeTrigger, both listed above.
    r.add<playerVevar>();
    r.add<insideCarButton>();
    r.add<forwardCar>();
    r.add<reverseCar>();
    r.add<carFrontSensor>();
    r.add<carBackSensor>();
    r.add<motorhuvLoss>();
    r.add<carbumberTrigger>();
    r.add<destroyCarDoor>();
    r.add<theEndCarEscape>();
    r.add<splashScreenStart>();
    r.add<StartTrailer>();
    r.add<BetweenScenesValues>();
}

}  // namespace game
