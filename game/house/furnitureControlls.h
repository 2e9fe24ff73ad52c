/*
 * Declares a component that holds a pair of references for each prop, a game object and a
 * transform, plus a routine and the function that registers them all. The class declares no other
 * state of its own.
 */
#pragma once
// The furniture reset: puts fallen props back from their templates. Only its record and the
// clean-up routine that Hexla and the end of the day start are here yet; the routine does
// nothing until the reset comes.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"

namespace engine {
// A declaration is enough because describe takes the ClassInfo by reference; the full definition
// is needed only where describe is implemented.
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class furnitureControlls : public engine::Component {
public:
    // The members come in pairs: bordVR refers to a game object, bordVRPos to a transform, and so
    // on down the list. The two are separate references, so one may be empty while the other is
    // set, and code that uses a pair has to test both.
    engine::Ref<engine::GameObject> bordVR;
    engine::Ref<engine::Transform> bordVRPos;
    engine::Ref<engine::GameObject> lampaVR;
    engine::Ref<engine::Transform> lampaVRPos;
    engine::Ref<engine::GameObject> TavlaVR;
    engine::Ref<engine::Transform> TavlaVRPos;
    engine::Ref<engine::GameObject> TavlaRumBV;
    engine::Ref<engine::Transform> TavlaRumBVPos;
    engine::Ref<engine::GameObject> LampaRumBV;
    engine::Ref<engine::Transform> LampaRumBVPos;
    engine::Ref<engine::GameObject> LjusstakeHall;
    engine::Ref<engine::Transform> LjusstakeHallPos;
    engine::Ref<engine::GameObject> LjusstakeHall2;
    // The one pair whose digit comes last: LjusstakeHall2 goes with LjusstakeHallPos2, while
    // LjusstakeHallPos belongs to LjusstakeHall.
    engine::Ref<engine::Transform> LjusstakeHallPos2;
    engine::Ref<engine::GameObject> LjusstakeCellar;
    engine::Ref<engine::Transform> LjusstakeCellarPos;
    engine::Ref<engine::GameObject> LitenTavla1;
    engine::Ref<engine::Transform> LitenTavla1Pos;
    engine::Ref<engine::GameObject> LitenTavla2;
    engine::Ref<engine::Transform> LitenTavla2Pos;
    engine::Ref<engine::GameObject> LitenTavla3;
    engine::Ref<engine::Transform> LitenTavla3Pos;
    engine::Ref<engine::GameObject> TavlaSR1;
    engine::Ref<engine::Transform> TavlaSR1Pos;
    engine::Ref<engine::GameObject> ChairSR1;
    engine::Ref<engine::Transform> ChairSR1Pos;
    engine::Ref<engine::GameObject> Galge;
    engine::Ref<engine::Transform> GalgePos;
    engine::Ref<engine::GameObject> LampaSR2;
    engine::Ref<engine::Transform> LampaSR2Pos;
    engine::Ref<engine::GameObject> LitetBordSR3;
    engine::Ref<engine::Transform> LitetBordSR3Pos;
    engine::Ref<engine::GameObject> TavlaSR3;
    engine::Ref<engine::Transform> TavlaSR3Pos;
    engine::Ref<engine::GameObject> TavlaKitchen;
    engine::Ref<engine::Transform> TavlaKitchenPos;
    engine::Ref<engine::GameObject> Tallrik1;
    engine::Ref<engine::Transform> Tallrik1Pos;
    engine::Ref<engine::GameObject> Tallrik2;
    engine::Ref<engine::Transform> Tallrik2Pos;
    engine::Ref<engine::GameObject> Tallrik3;
    engine::Ref<engine::Transform> Tallrik3Pos;
    engine::Ref<engine::GameObject> GallerDoor;
    engine::Ref<engine::Transform> GallerDoorPos;
    engine::Ref<engine::GameObject> WoodenBox;
    engine::Ref<engine::Transform> WoodenBoxPos;
    engine::Ref<engine::GameObject> Pedistal;
    engine::Ref<engine::Transform> PedistalPos;
    engine::Ref<engine::GameObject> Manikin;
    engine::Ref<engine::Transform> ManikinPos;
    engine::Ref<engine::GameObject> BurkOH;
    engine::Ref<engine::Transform> BurkOHPos;
    engine::Ref<engine::GameObject> TavlaOH;
    engine::Ref<engine::Transform> TavlaOHPos;

    // Returns a Routine, the type components pass to startRoutine, so callers can start it like
    // any timed sequence.
    engine::Routine cleanUp();

    // Has to list each reference above; a member added to the class without a FIELD line there is
    // not registered.
    static void describe(engine::ClassInfo<furnitureControlls>& c);
};

}  // namespace game
