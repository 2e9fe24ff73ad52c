/*
 * Registers the component's fields with the scene registry and nothing more.
 */
#include "game/house/prisonDoorOpenClose.h"

#include "engine/scene/registry.h"

namespace game {

void prisonDoorOpenClose::describe(engine::ClassInfo<prisonDoorOpenClose>& c) {
    FIELD(c, DoorOpen);
    FIELD(c, DoorMoving);
    // A different member from DoorOpen above: the two names differ only in the case of their first
    // letter.
    FIELD(c, doorOpen);
    FIELD(c, doorClose);
    FIELD(c, doorLocked);
    FIELD(c, sprint1Bort);
    FIELD(c, sprint2Bort);
    FIELD(c, sprint1);
    FIELD(c, sprint2);
    FIELD(c, doorFree);
    FIELD(c, sparcle1);
    FIELD(c, sparcle2);
    FIELD(c, galler);
    FIELD(c, gallerColliders);
    FIELD(c, doorTrigger);
    FIELD(c, camSeeTrigger);
    FIELD(c, camSound);
    FIELD(c, hexla);
}

}  // namespace game
