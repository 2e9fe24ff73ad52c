#pragma once
// The screw plate indoors, held by two screws. The interaction ray turns a screw out with the
// screwdriver: it sets the screw's flag and starts the screw's routine, which it hosts; the screw
// is gone 0.8 s later, and once both are out the plate falls, 1 s after the last.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/house/screw_plate.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class ScrewPlate : public screws::ScrewPlateBase {
public:
    bool skruv1 = false;  // written by the interaction ray
    bool skruv2 = false;
    engine::Ref<engine::GameObject> Screw1;
    engine::Ref<engine::GameObject> Screw2;
    bool skruvBorta = false;  // the plate has been let go

    void update(float dt) override;
    engine::Routine Screw1Bort();
    engine::Routine Screw2Bort();
    engine::Routine plattaFaller();

    static void describe(engine::ClassInfo<ScrewPlate>& c);
};

}  // namespace game
