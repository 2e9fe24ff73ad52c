/*
 * Replaces fallen props one after another in a routine driven by a table. Each row ties a prop's
 * name to the members that hold its template and its home, so a single loop handles them all. The
 * name carries the state: with "(Clone)" a prop counts as fallen, without it as standing, and the
 * loop relies on that both to find its work and to mark it done.
 */
#include "game/house/FallenPropReset.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

using F = FallenPropReset;

// The string is what the world is searched for and need not equal the member's name, as with
// "MetalCanOuthouse" and BurkOH. Keep the array size equal to the number of rows: a missing row
// would leave a null name, from which cleanUp must not build a string.
const F::Prop F::kProps[27] = {
    {"LitetBordVR", &F::bordVR, &F::bordVRPos},
    {"LampaVR", &F::lampaVR, &F::lampaVRPos},
    {"TavlaVR", &F::TavlaVR, &F::TavlaVRPos},
    {"RumBVTavla", &F::TavlaRumBV, &F::TavlaRumBVPos},
    {"RumBVLampa", &F::LampaRumBV, &F::LampaRumBVPos},
    {"LjusstakeHall", &F::LjusstakeHall, &F::LjusstakeHallPos},
    {"LjusstakeHall2", &F::LjusstakeHall2, &F::LjusstakeHallPos2},
    {"LjusstakeCellar", &F::LjusstakeCellar, &F::LjusstakeCellarPos},
    {"LitenTavla1", &F::LitenTavla1, &F::LitenTavla1Pos},
    {"LitenTavla2", &F::LitenTavla2, &F::LitenTavla2Pos},
    {"LitenTavla3", &F::LitenTavla3, &F::LitenTavla3Pos},
    {"TavlaSR1", &F::TavlaSR1, &F::TavlaSR1Pos},
    {"ChairSR1", &F::ChairSR1, &F::ChairSR1Pos},
    {"Galge", &F::Galge, &F::GalgePos},
    {"LampaSR2", &F::LampaSR2, &F::LampaSR2Pos},
    {"LitetBordSR3", &F::LitetBordSR3, &F::LitetBordSR3Pos},
    {"TavlaSR3", &F::TavlaSR3, &F::TavlaSR3Pos},
    {"TavlaKitchen", &F::TavlaKitchen, &F::TavlaKitchenPos},
    {"Tallrik1", &F::Tallrik1, &F::Tallrik1Pos},
    {"Tallrik2", &F::Tallrik2, &F::Tallrik2Pos},
    {"Tallrik3", &F::Tallrik3, &F::Tallrik3Pos},
    {"GallerDoor", &F::GallerDoor, &F::GallerDoorPos},
    {"WoodenBox", &F::WoodenBox, &F::WoodenBoxPos},
    {"Pedistal", &F::Pedistal, &F::PedistalPos},
    {"ManikinDoll", &F::Manikin, &F::ManikinPos},
    {"MetalCanOuthouse", &F::BurkOH, &F::BurkOHPos},
    {"OldHouseTavla", &F::TavlaOH, &F::TavlaOHPos},
};

engine::Routine FallenPropReset::cleanUp() {
    for (const Prop& p : kProps) {
        std::string fallenName = std::string(p.name) + "(Clone)";
        engine::GameObject* fallen = world().find(fallenName);
        // A prop still standing is skipped without a wait, so the run lasts half a second for each
        // fallen one: three take about 1.5 s.
        if (!fallen) continue;
        // The fallen object goes at the end of the frame, but a search would still find it until
        // then; renamed first, it is not taken for the fresh copy by another run in this frame.
        fallen->setName(fallenName + "Old");
        world().destroy(fallen);
        // The row holds pointers to members, resolved here on this component. If the template or
        // the home is not set, no copy is made, though the fallen object still goes.
        engine::GameObject* tmpl = (this->*p.tmpl).get();
        engine::Transform* home = (this->*p.home).get();
        if (tmpl && home) world().instantiate(*tmpl, home->position(), home->rotation());
        co_await engine::wait(kWait);
        // The copy is searched for by name again instead of keeping a pointer across the wait, so
        // one that vanished meanwhile is simply passed over. Dropping the suffix,
        // "Tallrik1(Clone)" to "Tallrik1", is what keeps the next run from taking the standing
        // copy for a fallen prop.
        if (engine::GameObject* fresh = world().find(fallenName)) fresh->setName(p.name);
    }
}

// A new prop needs its template and home registered here as well as a row in kProps.
void FallenPropReset::describe(engine::ClassInfo<FallenPropReset>& c) {
    FIELD(c, bordVR);
    FIELD(c, bordVRPos);
    FIELD(c, lampaVR);
    FIELD(c, lampaVRPos);
    FIELD(c, TavlaVR);
    FIELD(c, TavlaVRPos);
    FIELD(c, TavlaRumBV);
    FIELD(c, TavlaRumBVPos);
    FIELD(c, LampaRumBV);
    FIELD(c, LampaRumBVPos);
    FIELD(c, LjusstakeHall);
    FIELD(c, LjusstakeHallPos);
    FIELD(c, LjusstakeHall2);
    FIELD(c, LjusstakeHallPos2);
    FIELD(c, LjusstakeCellar);
    FIELD(c, LjusstakeCellarPos);
    FIELD(c, LitenTavla1);
    FIELD(c, LitenTavla1Pos);
    FIELD(c, LitenTavla2);
    FIELD(c, LitenTavla2Pos);
    FIELD(c, LitenTavla3);
    FIELD(c, LitenTavla3Pos);
    FIELD(c, TavlaSR1);
    FIELD(c, TavlaSR1Pos);
    FIELD(c, ChairSR1);
    FIELD(c, ChairSR1Pos);
    FIELD(c, Galge);
    FIELD(c, GalgePos);
    FIELD(c, LampaSR2);
    FIELD(c, LampaSR2Pos);
    FIELD(c, LitetBordSR3);
    FIELD(c, LitetBordSR3Pos);
    FIELD(c, TavlaSR3);
    FIELD(c, TavlaSR3Pos);
    FIELD(c, TavlaKitchen);
    FIELD(c, TavlaKitchenPos);
    FIELD(c, Tallrik1);
    FIELD(c, Tallrik1Pos);
    FIELD(c, Tallrik2);
    FIELD(c, Tallrik2Pos);
    FIELD(c, Tallrik3);
    FIELD(c, Tallrik3Pos);
    FIELD(c, GallerDoor);
    FIELD(c, GallerDoorPos);
    FIELD(c, WoodenBox);
    FIELD(c, WoodenBoxPos);
    FIELD(c, Pedistal);
    FIELD(c, PedistalPos);
    FIELD(c, Manikin);
    FIELD(c, ManikinPos);
    FIELD(c, BurkOH);
    FIELD(c, BurkOHPos);
    FIELD(c, TavlaOH);
    FIELD(c, TavlaOHPos);
    METHOD(c, cleanUp);
}

}  // namespace game
