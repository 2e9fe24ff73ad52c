#pragma once
// The furniture reset: the props that fell stay where they came down, kinematic, with "(Clone)"
// added to their names. `cleanUp` puts each of them back: it replaces the fallen object with a
// fresh copy of its template at its home, so that it can fall and raise its noise again, and
// gives the copy the prop's plain name. It runs at the end of every day and after Hexla has
// searched at a noise.

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
class Transform;
}  // namespace engine

namespace game {

class FallenPropReset : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;  // the prop's template, named like the prop
    using Home = engine::Ref<engine::Transform>;  // where it stands: position and rotation
    Obj bordVR;
    Home bordVRPos;
    Obj lampaVR;
    Home lampaVRPos;
    Obj TavlaVR;
    Home TavlaVRPos;
    Obj TavlaRumBV;
    Home TavlaRumBVPos;
    Obj LampaRumBV;
    Home LampaRumBVPos;
    Obj LjusstakeHall;
    Home LjusstakeHallPos;
    Obj LjusstakeHall2;
    Home LjusstakeHallPos2;
    Obj LjusstakeCellar;
    Home LjusstakeCellarPos;
    Obj LitenTavla1;
    Home LitenTavla1Pos;
    Obj LitenTavla2;
    Home LitenTavla2Pos;
    Obj LitenTavla3;
    Home LitenTavla3Pos;
    Obj TavlaSR1;
    Home TavlaSR1Pos;
    Obj ChairSR1;
    Home ChairSR1Pos;
    Obj Galge;
    Home GalgePos;
    Obj LampaSR2;
    Home LampaSR2Pos;
    Obj LitetBordSR3;
    Home LitetBordSR3Pos;
    Obj TavlaSR3;
    Home TavlaSR3Pos;
    Obj TavlaKitchen;
    Home TavlaKitchenPos;
    Obj Tallrik1;
    Home Tallrik1Pos;
    Obj Tallrik2;
    Home Tallrik2Pos;
    Obj Tallrik3;
    Home Tallrik3Pos;
    Obj GallerDoor;
    Home GallerDoorPos;
    Obj WoodenBox;
    Home WoodenBoxPos;
    Obj Pedistal;
    Home PedistalPos;
    Obj Manikin;
    Home ManikinPos;
    Obj BurkOH;
    Home BurkOHPos;
    Obj TavlaOH;
    Home TavlaOHPos;

    static constexpr float kWait = 0.5f;  // for each prop put back

    struct Prop {
        const char* name;  // as it stands at home; "(Clone)" is added when it has fallen
        Obj FallenPropReset::*tmpl;
        Home FallenPropReset::*home;
    };
    // The props in the order of the reset.
    static const Prop kProps[27];

    // Started by the caller on its own component; it ends by itself.
    engine::Routine cleanUp();

    static void describe(engine::ClassInfo<FallenPropReset>& c);
};

}  // namespace game
