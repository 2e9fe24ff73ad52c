/*
 * Describes the two screw plate components, one with two screws and one with four, to the class
 * registry. The screw routines end at once, without waiting.
 */
#include "game/house/skruvplatta.h"

#include "engine/scene/registry.h"

namespace game {

// The screws' routines come with the plates.
engine::Routine skruvplatta::Screw1Bort() { co_return; }
// co_return is what makes such a body a coroutine, so that the caller gets a Routine object back.
engine::Routine skruvplatta::Screw2Bort() { co_return; }
engine::Routine skruvplattaOutside::Screw1Bort() { co_return; }
engine::Routine skruvplattaOutside::Screw2Bort() { co_return; }
engine::Routine skruvplattaOutside::Screw3Bort() { co_return; }
engine::Routine skruvplattaOutside::Screw4Bort() { co_return; }

void skruvplatta::describe(engine::ClassInfo<skruvplatta>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, skruv1);
    FIELD(c, skruv2);
    // Only the Screw references are marked optional; the skruv fields and skruvBorta are described
    // without that mark, on both plates.
    FIELD(c, Screw1).optional();
    FIELD(c, Screw2).optional();
    FIELD(c, skruvBorta);
    METHOD(c, Screw1Bort);
    METHOD(c, Screw2Bort);
}

void skruvplattaOutside::describe(engine::ClassInfo<skruvplattaOutside>& c) {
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
