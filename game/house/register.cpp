#include "game/house/register.h"

#include "engine/scene/registry.h"
#include "game/house/CheckExitDoor.h"
#include "game/house/ClipHolder.h"
#include "game/house/OpenCloseDoorV.h"
#include "game/house/OpenMetalBox.h"
#include "game/house/Openable.h"
#include "game/house/SeeDooropener.h"
#include "game/house/TouchSound.h"
#include "game/house/activatePlaskTrigger.h"
#include "game/house/disableKinematic.h"
#include "game/house/furnitureControlls.h"
#include "game/house/generatorSound.h"
#include "game/house/giljotinTrigger.h"
#include "game/house/lockerdoorscript.h"
#include "game/house/openDoors.h"
#include "game/house/plaskLjudTrigger.h"
#include "game/house/playerFallingSound.h"
#include "game/house/pressOpenDoor.h"
#include "game/house/prisonDoorOpenClose.h"
#include "game/house/sceneHelpers.h"
#include "game/house/seeDoors.h"
#include "game/house/skruvplatta.h"
#include "game/house/soundEffects.h"
#include "game/house/soundEffects2.h"

namespace game::house {

void registerClasses(engine::Registry& r) {
    soundEffects::describe(r.add<soundEffects>("soundEffects"));
    soundEffects2::describe(r.add<soundEffects2>("soundEffects2"));
    ClipHolder::registerConfigurations(r);
    playerFallingSound::describe(r.add<playerFallingSound>("playerFallingSound"));
    generatorSound::describe(r.add<generatorSound>("generatorSound"));
    plaskLjudTrigger::describe(r.add<plaskLjudTrigger>("plaskLjudTrigger"));
    activatePlaskTrigger::describe(r.add<activatePlaskTrigger>("activatePlaskTrigger"));
    TouchSound::registerConfigurations(r);
    disableKinematic::describe(r.add<disableKinematic>("disableKinematic"));
    openDoors::describe(r.add<openDoors>("openDoors"));
    pressOpenDoor::describe(r.add<pressOpenDoor>("pressOpenDoor"));
    SeeDooropener::describe(r.add<SeeDooropener>("SeeDooropener"));
    seeDoors::describe(r.add<seeDoors>("seeDoors"));
    Openable::registerMembers(r);
    OpenCloseDoorV::describe(r.add<OpenCloseDoorV>("OpenCloseDoorV"));
    lockerdoorscript::describe(r.add<lockerdoorscript>("lockerdoorscript"));
    OpenMetalBox::describe(r.add<OpenMetalBox>("OpenMetalBox"));
    furnitureControlls::describe(r.add<furnitureControlls>("furnitureControlls"));
    registerSceneHelpers(r);
    // Declared for the interaction ray; their behaviour comes with their own parts of the house.
    CheckExitDoor::describe(r.add<CheckExitDoor>("CheckExitDoor"));
    giljotinTrigger::describe(r.add<giljotinTrigger>("giljotinTrigger"));
    prisonDoorOpenClose::describe(r.add<prisonDoorOpenClose>("prisonDoorOpenClose"));
    skruvplatta::describe(r.add<skruvplatta>("skruvplatta"));
    skruvplattaOutside::describe(r.add<skruvplattaOutside>("skruvplattaOutside"));
}

}  // namespace game::house
