#include "game/house/ScrewPlate.h"

#include "engine/scene/registry.h"

namespace game {

// The screws' routines come with the plates.
engine::Routine ScrewPlate::Screw1Bort() { co_return; }
engine::Routine ScrewPlate::Screw2Bort() { co_return; }
engine::Routine OutdoorScrewPlate::Screw1Bort() { co_return; }
engine::Routine OutdoorScrewPlate::Screw2Bort() { co_return; }
engine::Routine OutdoorScrewPlate::Screw3Bort() { co_return; }
engine::Routine OutdoorScrewPlate::Screw4Bort() { co_return; }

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

void OutdoorScrewPlate::describe(engine::ClassInfo<OutdoorScrewPlate>& c) {
    FIELD(c, skruv1);
    FIELD(c, skruv2);
    FIELD(c, skruv3);
    FIELD(c, skruv4);
    FIELD(c, Screw1).optional();
    FIELD(c, Screw2).optional();
    FIELD(c, Screw3).optional();
    FIELD(c, Screw4).optional();
    FIELD(c, skruvBorta);
    METHOD(c, Screw1Bort);
    METHOD(c, Screw2Bort);
    METHOD(c, Screw3Bort);
    METHOD(c, Screw4Bort);
}

}  // namespace game
