/*
 * Binds the escape components to the text names under which the registry knows them. Those names
 * differ from the C++ class names, so code that looks a component up by string has to use the text
 * given here: the class CarSeatButton, for example, answers to "insideCarButton".
 */
#include "game/escape/register.h"

#include "engine/scene/registry.h"
#include "game/escape/BonnetLossZone.h"
#include "game/escape/CarButtonsHideZone.h"
#include "game/escape/CarEscapeEnding.h"
#include "game/escape/CarForwardButton.h"
#include "game/escape/CarReverseButton.h"
#include "game/escape/CarSeatButton.h"
#include "game/escape/CarStartButton.h"
#include "game/escape/CarState.h"
#include "game/escape/FallenCarDoor.h"
#include "game/escape/FrontDoorEnding.h"
#include "game/escape/FuelButton.h"
#include "game/escape/FuelFilling.h"
#include "game/escape/GarageBackSensor.h"
#include "game/escape/GarageFrontSensor.h"
#include "game/escape/LooseBumper.h"
#include "game/escape/WellCrank.h"
#include "game/escape/WellCrankButton.h"
#include "game/escape/WellCrankCreak.h"
#include "game/escape/WellRopeStop.h"

namespace game::escape {

void registerClasses(engine::Registry& r) {
    r.add<FrontDoorEnding>("startEndScene");
    r.add<CarStartButton>("startTheCar");
    r.add<FuelFilling>("fillingFuel");
    r.add<FuelButton>("pressFueltankButton");
    r.add<CarButtonsHideZone>("inactivateButtons");
    r.add<WellCrankCreak>("vevarBrunnLjud");
    // The button is "vevaBrunnsVev", while the crank it drives is "playerVevar" further down. The
    // PlayerVevar member of WellCrankCreak is a flag and has nothing to do with that class name.
    r.add<WellCrankButton>("vevaBrunnsVev");
    r.add<WellRopeStop>("stopRopeTrigger");
    // EndingMusic and the five classes after it have no include named after them. Their
    // declarations come in through the headers above, so dropping an include that seems unused can
    // break these lines.
    r.add<EndingMusic>("playEndMusic");
    r.add<EndingSound>("endSound");
    r.add<EndingHexlaSound>("EndHexlaSound");
    r.add<BookCameraSlowdown>("animationSpeed1");
    r.add<NightmareTexture>("changeTextureNightmare");
    r.add<NightmareTextureSecondSlot>("changeTextureNightmareSecond");
    r.add<CarState>("checkTheCar");
    r.add<WellCrank>("playerVevar");
    r.add<CarSeatButton>("insideCarButton");
    r.add<CarForwardButton>("forwardCar");
    r.add<CarReverseButton>("reverseCar");
    r.add<GarageFrontSensor>("carFrontSensor");
    r.add<GarageBackSensor>("carBackSensor");
    r.add<BonnetLossZone>("motorhuvLoss");
    r.add<LooseBumper>("carbumberTrigger");
    r.add<FallenCarDoor>("destroyCarDoor");
    r.add<CarEscapeEnding>("theEndCarEscape");
}

}  // namespace game::escape
