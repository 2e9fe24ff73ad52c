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
    r.add<soundEffects>();
    r.add<soundEffects2>();
    r.add<ClipHolder>();
    r.add<playerFallingSound>();
    r.add<generatorSound>();
    r.add<plaskLjudTrigger>();
    r.add<activatePlaskTrigger>();
    r.add<TouchSound>();
    r.add<disableKinematic>();
    r.add<openDoors>();
    r.add<pressOpenDoor>();
    r.add<SeeDooropener>();
    r.add<seeDoors>();
    r.add<Openable>();
    r.add<OpenCloseDoorV>();
    r.add<lockerdoorscript>();
    r.add<OpenMetalBox>();
    r.add<furnitureControlls>();
    registerSceneHelpers(r);
    // Declared for the interaction ray; their behaviour comes with their own parts of the house.
    r.add<CheckExitDoor>();
    r.add<giljotinTrigger>();
    r.add<prisonDoorOpenClose>();
    r.add<skruvplatta>();
    r.add<skruvplattaOutside>();
}

}  // namespace game::house
