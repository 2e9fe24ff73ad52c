#pragma once
// The two screw plates: one indoors held by two screws, one outdoors held by four. Declared here
// with the fields their own Part lists, so that the interaction ray can mark a screw as undone
// and start its routine (which the ray hosts) through a typed reference; the plates themselves
// come with the plates and puzzles.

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

class OutdoorScrewPlate : public engine::Component {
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

    engine::Routine Screw1Bort();
    engine::Routine Screw2Bort();
    engine::Routine Screw3Bort();
    engine::Routine Screw4Bort();

    static void describe(engine::ClassInfo<OutdoorScrewPlate>& c);
};

}  // namespace game
