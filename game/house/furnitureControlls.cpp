#include "game/house/furnitureControlls.h"

#include "engine/scene/registry.h"

namespace game {

engine::Routine furnitureControlls::cleanUp() { co_return; }

void furnitureControlls::describe(engine::ClassInfo<furnitureControlls>& c) {
    c.field("bordVR", &furnitureControlls::bordVR)
        .field("bordVRPos", &furnitureControlls::bordVRPos)
        .field("lampaVR", &furnitureControlls::lampaVR)
        .field("lampaVRPos", &furnitureControlls::lampaVRPos)
        .field("TavlaVR", &furnitureControlls::TavlaVR)
        .field("TavlaVRPos", &furnitureControlls::TavlaVRPos)
        .field("TavlaRumBV", &furnitureControlls::TavlaRumBV)
        .field("TavlaRumBVPos", &furnitureControlls::TavlaRumBVPos)
        .field("LampaRumBV", &furnitureControlls::LampaRumBV)
        .field("LampaRumBVPos", &furnitureControlls::LampaRumBVPos)
        .field("LjusstakeHall", &furnitureControlls::LjusstakeHall)
        .field("LjusstakeHallPos", &furnitureControlls::LjusstakeHallPos)
        .field("LjusstakeHall2", &furnitureControlls::LjusstakeHall2)
        .field("LjusstakeHallPos2", &furnitureControlls::LjusstakeHallPos2)
        .field("LjusstakeCellar", &furnitureControlls::LjusstakeCellar)
        .field("LjusstakeCellarPos", &furnitureControlls::LjusstakeCellarPos)
        .field("LitenTavla1", &furnitureControlls::LitenTavla1)
        .field("LitenTavla1Pos", &furnitureControlls::LitenTavla1Pos)
        .field("LitenTavla2", &furnitureControlls::LitenTavla2)
        .field("LitenTavla2Pos", &furnitureControlls::LitenTavla2Pos)
        .field("LitenTavla3", &furnitureControlls::LitenTavla3)
        .field("LitenTavla3Pos", &furnitureControlls::LitenTavla3Pos)
        .field("TavlaSR1", &furnitureControlls::TavlaSR1)
        .field("TavlaSR1Pos", &furnitureControlls::TavlaSR1Pos)
        .field("ChairSR1", &furnitureControlls::ChairSR1)
        .field("ChairSR1Pos", &furnitureControlls::ChairSR1Pos)
        .field("Galge", &furnitureControlls::Galge)
        .field("GalgePos", &furnitureControlls::GalgePos)
        .field("LampaSR2", &furnitureControlls::LampaSR2)
        .field("LampaSR2Pos", &furnitureControlls::LampaSR2Pos)
        .field("LitetBordSR3", &furnitureControlls::LitetBordSR3)
        .field("LitetBordSR3Pos", &furnitureControlls::LitetBordSR3Pos)
        .field("TavlaSR3", &furnitureControlls::TavlaSR3)
        .field("TavlaSR3Pos", &furnitureControlls::TavlaSR3Pos)
        .field("TavlaKitchen", &furnitureControlls::TavlaKitchen)
        .field("TavlaKitchenPos", &furnitureControlls::TavlaKitchenPos)
        .field("Tallrik1", &furnitureControlls::Tallrik1)
        .field("Tallrik1Pos", &furnitureControlls::Tallrik1Pos)
        .field("Tallrik2", &furnitureControlls::Tallrik2)
        .field("Tallrik2Pos", &furnitureControlls::Tallrik2Pos)
        .field("Tallrik3", &furnitureControlls::Tallrik3)
        .field("Tallrik3Pos", &furnitureControlls::Tallrik3Pos)
        .field("GallerDoor", &furnitureControlls::GallerDoor)
        .field("GallerDoorPos", &furnitureControlls::GallerDoorPos)
        .field("WoodenBox", &furnitureControlls::WoodenBox)
        .field("WoodenBoxPos", &furnitureControlls::WoodenBoxPos)
        .field("Pedistal", &furnitureControlls::Pedistal)
        .field("PedistalPos", &furnitureControlls::PedistalPos)
        .field("Manikin", &furnitureControlls::Manikin)
        .field("ManikinPos", &furnitureControlls::ManikinPos)
        .field("BurkOH", &furnitureControlls::BurkOH)
        .field("BurkOHPos", &furnitureControlls::BurkOHPos)
        .field("TavlaOH", &furnitureControlls::TavlaOH)
        .field("TavlaOHPos", &furnitureControlls::TavlaOHPos)
        .method("cleanUp", &furnitureControlls::cleanUp);
}

}  // namespace game
