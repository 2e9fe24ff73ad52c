/*
 * Turns a click into two flag writes on the use ray, openTheDoor set and playSound cleared;
 * without a ray it does nothing.
 */
#include "game/house/DoorButtonHandler.h"

#include "engine/scene/registry.h"
#include "game/house/UseRay.h"

namespace game {

void DoorButtonHandler::TaskOnClick() {
    UseRay* ray = doorScriptHolder.get();
    if (!ray) return;
    ray->openTheDoor = true;
    ray->playSound = false;
}

void DoorButtonHandler::describe(engine::ClassInfo<DoorButtonHandler>& c) {
    FIELD(c, doorScriptHolder);
    METHOD(c, TaskOnClick);
}

}  // namespace game
