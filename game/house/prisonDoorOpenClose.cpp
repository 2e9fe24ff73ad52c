#include "game/house/prisonDoorOpenClose.h"

#include "engine/scene/registry.h"

namespace game {

void prisonDoorOpenClose::describe(engine::ClassInfo<prisonDoorOpenClose>& c) {
    using P = prisonDoorOpenClose;
    c.field("DoorOpen", &P::DoorOpen)
        .field("DoorMoving", &P::DoorMoving)
        .field("doorOpen", &P::doorOpen)
        .field("doorClose", &P::doorClose)
        .field("doorLocked", &P::doorLocked)
        .field("sprint1Bort", &P::sprint1Bort)
        .field("sprint2Bort", &P::sprint2Bort)
        .field("sprint1", &P::sprint1)
        .field("sprint2", &P::sprint2)
        .field("doorFree", &P::doorFree)
        .field("sparcle1", &P::sparcle1)
        .field("sparcle2", &P::sparcle2)
        .field("galler", &P::galler)
        .field("gallerColliders", &P::gallerColliders)
        .field("doorTrigger", &P::doorTrigger)
        .field("camSeeTrigger", &P::camSeeTrigger)
        .field("camSound", &P::camSound)
        .field("hexla", &P::hexla);
}

}  // namespace game
