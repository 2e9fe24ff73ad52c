#include "game/house/skruvplatta.h"

#include "engine/scene/registry.h"

namespace game {

// The screws' routines come with the plates.
engine::Routine skruvplatta::Screw1Bort() { co_return; }
engine::Routine skruvplatta::Screw2Bort() { co_return; }
engine::Routine skruvplattaOutside::Screw1Bort() { co_return; }
engine::Routine skruvplattaOutside::Screw2Bort() { co_return; }
engine::Routine skruvplattaOutside::Screw3Bort() { co_return; }
engine::Routine skruvplattaOutside::Screw4Bort() { co_return; }

void skruvplatta::describe(engine::ClassInfo<skruvplatta>& c) {
    using S = skruvplatta;
    c.field("skruv1", &S::skruv1)
        .field("skruv2", &S::skruv2)
        .field("Screw1", &S::Screw1)
        .field("Screw2", &S::Screw2)
        .field("skruvBorta", &S::skruvBorta)
        .method("Screw1Bort", &S::Screw1Bort)
        .method("Screw2Bort", &S::Screw2Bort);
}

void skruvplattaOutside::describe(engine::ClassInfo<skruvplattaOutside>& c) {
    using S = skruvplattaOutside;
    c.field("skruv1", &S::skruv1)
        .field("skruv2", &S::skruv2)
        .field("skruv3", &S::skruv3)
        .field("skruv4", &S::skruv4)
        .field("Screw1", &S::Screw1)
        .field("Screw2", &S::Screw2)
        .field("Screw3", &S::Screw3)
        .field("Screw4", &S::Screw4)
        .field("skruvBorta", &S::skruvBorta)
        .method("Screw1Bort", &S::Screw1Bort)
        .method("Screw2Bort", &S::Screw2Bort)
        .method("Screw3Bort", &S::Screw3Bort)
        .method("Screw4Bort", &S::Screw4Bort);
}

}  // namespace game
