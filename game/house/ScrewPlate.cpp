/*
 * Watches the two screw flags each frame and starts the plate's fall once both are set;
 * removeLater and fallLater supply the routines.
 */
#include "game/house/ScrewPlate.h"

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "game/house/screw_plate.h"

namespace game {

engine::Routine ScrewPlate::Screw1Bort() { return removeLater(Screw1); }

engine::Routine ScrewPlate::Screw2Bort() { return removeLater(Screw2); }

engine::Routine ScrewPlate::plattaFaller() { return fallLater(); }

void ScrewPlate::update(float) {
    // skruvBorta is set along with the start, so the fall is not started again while both flags
    // stay set.
    if (skruv1 && skruv2 && !skruvBorta) {
        skruvBorta = true;
        startRoutine(plattaFaller());
    }
}

void ScrewPlate::describe(engine::ClassInfo<ScrewPlate>& c) {
    FIELD(c, skruv1);
    FIELD(c, skruv2);
    FIELD(c, Screw1);
    FIELD(c, Screw2);
    FIELD(c, skruvBorta);
    METHOD(c, Screw1Bort);
    METHOD(c, Screw2Bort);
}

}  // namespace game
