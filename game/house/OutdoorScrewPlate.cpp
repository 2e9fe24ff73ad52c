/*
 * Waits for four flags that say the screws are out and then starts the plate's fall; the removal
 * and fall routines it hands out come from the shared base.
 */
#include "game/house/OutdoorScrewPlate.h"

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "game/house/screw_plate.h"

namespace game {

engine::Routine OutdoorScrewPlate::Screw1Bort() { return removeLater(Screw1); }

engine::Routine OutdoorScrewPlate::Screw2Bort() { return removeLater(Screw2); }

engine::Routine OutdoorScrewPlate::Screw3Bort() { return removeLater(Screw3); }

engine::Routine OutdoorScrewPlate::Screw4Bort() { return removeLater(Screw4); }

engine::Routine OutdoorScrewPlate::plattaFaller() { return fallLater(); }

void OutdoorScrewPlate::update(float) {
    // skruvBorta is set before the routine starts, so the frames that follow, in which all four
    // flags still hold, don't start a second fall.
    if (skruv1 && skruv2 && skruv3 && skruv4 && !skruvBorta) {
        skruvBorta = true;
        startRoutine(plattaFaller());
    }
}

void OutdoorScrewPlate::describe(engine::ClassInfo<OutdoorScrewPlate>& c) {
    FIELD(c, skruv1);
    FIELD(c, skruv2);
    FIELD(c, skruv3);
    FIELD(c, skruv4);
    FIELD(c, Screw1);
    FIELD(c, Screw2);
    FIELD(c, Screw3);
    FIELD(c, Screw4);
    FIELD(c, skruvBorta);
    METHOD(c, Screw1Bort);
    METHOD(c, Screw2Bort);
    METHOD(c, Screw3Bort);
    METHOD(c, Screw4Bort);
}

}  // namespace game
