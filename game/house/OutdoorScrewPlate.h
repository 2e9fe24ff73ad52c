#pragma once
// The screw plate outdoors, held by four screws; it works as the one indoors (see ScrewPlate).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "game/house/screw_plate.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class OutdoorScrewPlate : public screws::ScrewPlateBase {
public:
    bool skruv1 = false;  // written by the interaction ray
    bool skruv2 = false;
    bool skruv3 = false;
    bool skruv4 = false;
    engine::Ref<engine::GameObject> Screw1;
    engine::Ref<engine::GameObject> Screw2;
    engine::Ref<engine::GameObject> Screw3;
    engine::Ref<engine::GameObject> Screw4;
    bool skruvBorta = false;

    void update(float dt) override;
    engine::Routine Screw1Bort();
    engine::Routine Screw2Bort();
    engine::Routine Screw3Bort();
    engine::Routine Screw4Bort();
    engine::Routine plattaFaller();

    static void describe(engine::ClassInfo<OutdoorScrewPlate>& c);
};

}  // namespace game
