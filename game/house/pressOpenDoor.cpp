/*
 * Turns a button click into a request on the openDoors record by setting two flags; an empty
 * doorScriptHolder makes the click do nothing.
 */
#include "game/house/pressOpenDoor.h"

#include "engine/scene/registry.h"
#include "game/house/openDoors.h"

namespace game {

void pressOpenDoor::TaskOnClick() {
    openDoors* ray = doorScriptHolder.get();
    if (!ray) return;
    ray->openTheDoor = true;
    ray->playSound = false;
}

void pressOpenDoor::describe(engine::ClassInfo<pressOpenDoor>& c) {
    FIELD(c, doorScriptHolder);
    METHOD(c, TaskOnClick);
}

}  // namespace game
