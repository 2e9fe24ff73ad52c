#include "game/house/furnitureControlls.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

using F = furnitureControlls;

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

engine::Routine furnitureControlls::cleanUp() {
    for (const Prop& p : kProps) {
        std::string fallenName = std::string(p.name) + "(Clone)";
        engine::GameObject* fallen = world().find(fallenName);
        if (!fallen) continue;
        // The fallen object goes at the end of the frame, but a search would still find it until
        // then; renamed first, it is not taken for the fresh copy by another run in this frame.
        fallen->setName(fallenName + "Old");
        world().destroy(fallen);
        engine::GameObject* tmpl = (this->*p.tmpl).get();
        engine::Transform* home = (this->*p.home).get();
        if (tmpl && home) world().instantiate(*tmpl, home->position(), home->rotation());
        co_await engine::wait(kWait);
        if (engine::GameObject* fresh = world().find(fallenName)) fresh->setName(p.name);
    }
}

void furnitureControlls::describe(engine::ClassInfo<furnitureControlls>& c) {
    c.field("bordVR", &F::bordVR)
        .field("bordVRPos", &F::bordVRPos)
        .field("lampaVR", &F::lampaVR)
        .field("lampaVRPos", &F::lampaVRPos)
        .field("TavlaVR", &F::TavlaVR)
        .field("TavlaVRPos", &F::TavlaVRPos)
        .field("TavlaRumBV", &F::TavlaRumBV)
        .field("TavlaRumBVPos", &F::TavlaRumBVPos)
        .field("LampaRumBV", &F::LampaRumBV)
        .field("LampaRumBVPos", &F::LampaRumBVPos)
        .field("LjusstakeHall", &F::LjusstakeHall)
        .field("LjusstakeHallPos", &F::LjusstakeHallPos)
        .field("LjusstakeHall2", &F::LjusstakeHall2)
        .field("LjusstakeHallPos2", &F::LjusstakeHallPos2)
        .field("LjusstakeCellar", &F::LjusstakeCellar)
        .field("LjusstakeCellarPos", &F::LjusstakeCellarPos)
        .field("LitenTavla1", &F::LitenTavla1)
        .field("LitenTavla1Pos", &F::LitenTavla1Pos)
        .field("LitenTavla2", &F::LitenTavla2)
        .field("LitenTavla2Pos", &F::LitenTavla2Pos)
        .field("LitenTavla3", &F::LitenTavla3)
        .field("LitenTavla3Pos", &F::LitenTavla3Pos)
        .field("TavlaSR1", &F::TavlaSR1)
        .field("TavlaSR1Pos", &F::TavlaSR1Pos)
        .field("ChairSR1", &F::ChairSR1)
        .field("ChairSR1Pos", &F::ChairSR1Pos)
        .field("Galge", &F::Galge)
        .field("GalgePos", &F::GalgePos)
        .field("LampaSR2", &F::LampaSR2)
        .field("LampaSR2Pos", &F::LampaSR2Pos)
        .field("LitetBordSR3", &F::LitetBordSR3)
        .field("LitetBordSR3Pos", &F::LitetBordSR3Pos)
        .field("TavlaSR3", &F::TavlaSR3)
        .field("TavlaSR3Pos", &F::TavlaSR3Pos)
        .field("TavlaKitchen", &F::TavlaKitchen)
        .field("TavlaKitchenPos", &F::TavlaKitchenPos)
        .field("Tallrik1", &F::Tallrik1)
        .field("Tallrik1Pos", &F::Tallrik1Pos)
        .field("Tallrik2", &F::Tallrik2)
        .field("Tallrik2Pos", &F::Tallrik2Pos)
        .field("Tallrik3", &F::Tallrik3)
        .field("Tallrik3Pos", &F::Tallrik3Pos)
        .field("GallerDoor", &F::GallerDoor)
        .field("GallerDoorPos", &F::GallerDoorPos)
        .field("WoodenBox", &F::WoodenBox)
        .field("WoodenBoxPos", &F::WoodenBoxPos)
        .field("Pedistal", &F::Pedistal)
        .field("PedistalPos", &F::PedistalPos)
        .field("Manikin", &F::Manikin)
        .field("ManikinPos", &F::ManikinPos)
        .field("BurkOH", &F::BurkOH)
        .field("BurkOHPos", &F::BurkOHPos)
        .field("TavlaOH", &F::TavlaOH)
        .field("TavlaOHPos", &F::TavlaOHPos)
        .method("cleanUp", &F::cleanUp);
}

}  // namespace game
