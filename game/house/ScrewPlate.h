#pragma once
// The screw plate indoors, held by two screws. Declared here with its scene fields,
// so that the interaction ray can mark a screw as undone and start its routine (which the ray
// hosts) through a typed reference; the plate itself comes with the plates and puzzles.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class ScrewPlate : public engine::Component {
public:
    bool skruv1 = false;  // written by the interaction ray
    bool skruv2 = false;
    engine::Ref<engine::GameObject> Screw1;
    engine::Ref<engine::GameObject> Screw2;
    bool skruvBorta = false;

    engine::Routine Screw1Bort();
    engine::Routine Screw2Bort();

    static void describe(engine::ClassInfo<ScrewPlate>& c);
};

}  // namespace game
