#include "game/house/ScrewPlate.h"

#include "engine/scene/registry.h"

namespace game {

// The screws' routines come with the plates.
engine::Routine ScrewPlate::Screw1Bort() { co_return; }

engine::Routine ScrewPlate::Screw2Bort() { co_return; }

void ScrewPlate::describe(engine::ClassInfo<ScrewPlate>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, skruv1);
    FIELD(c, skruv2);
    FIELD(c, Screw1).optional();
    FIELD(c, Screw2).optional();
    FIELD(c, skruvBorta);
    METHOD(c, Screw1Bort);
    METHOD(c, Screw2Bort);
}

}  // namespace game
