#include "game/house/PrisonCellDoor.h"

#include "engine/scene/registry.h"

namespace game {

void PrisonCellDoor::describe(engine::ClassInfo<PrisonCellDoor>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, DoorOpen);
    FIELD(c, DoorMoving);
    FIELD(c, doorOpen).optional();
    FIELD(c, doorClose).optional();
    FIELD(c, doorLocked);
    FIELD(c, sprint1Bort);
    FIELD(c, sprint2Bort);
    FIELD(c, sprint1).optional();
    FIELD(c, sprint2).optional();
    FIELD(c, doorFree);
    FIELD(c, sparcle1).optional();
    FIELD(c, sparcle2).optional();
    FIELD(c, galler).optional();
    FIELD(c, gallerColliders).optional();
    FIELD(c, doorTrigger).optional();
    FIELD(c, camSeeTrigger).optional();
    FIELD(c, camSound).optional();
    FIELD(c, hexla).optional();
}

}  // namespace game
