/*
 * Registers the furniture references with the scene registry and supplies a clean-up routine that
 * ends at once.
 */
#include "game/house/furnitureControlls.h"

#include "engine/scene/registry.h"

namespace game {

// The co_return makes this a coroutine, so a caller gets a real Routine it can start; with an
// empty body the function would run off its end without returning a value.
engine::Routine furnitureControlls::cleanUp() { co_return; }

void furnitureControlls::describe(engine::ClassInfo<furnitureControlls>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, bordVR).optional();
    // Each prop is registered next to its Pos partner, first the object and then the transform.
    // Keep the two together when adding one and mark both optional, or an unfilled reference would
    // count as required.
    FIELD(c, bordVRPos).optional();
    FIELD(c, lampaVR).optional();
    FIELD(c, lampaVRPos).optional();
    FIELD(c, TavlaVR).optional();
    FIELD(c, TavlaVRPos).optional();
    FIELD(c, TavlaRumBV).optional();
    FIELD(c, TavlaRumBVPos).optional();
    FIELD(c, LampaRumBV).optional();
    FIELD(c, LampaRumBVPos).optional();
    FIELD(c, LjusstakeHall).optional();
    FIELD(c, LjusstakeHallPos).optional();
    FIELD(c, LjusstakeHall2).optional();
    // Here the digit follows Pos, unlike in LitenTavla1Pos, so this name cannot be formed by
    // adding Pos to LjusstakeHall2.
    FIELD(c, LjusstakeHallPos2).optional();
    FIELD(c, LjusstakeCellar).optional();
    FIELD(c, LjusstakeCellarPos).optional();
    FIELD(c, LitenTavla1).optional();
    FIELD(c, LitenTavla1Pos).optional();
    FIELD(c, LitenTavla2).optional();
    FIELD(c, LitenTavla2Pos).optional();
    FIELD(c, LitenTavla3).optional();
    FIELD(c, LitenTavla3Pos).optional();
    FIELD(c, TavlaSR1).optional();
    FIELD(c, TavlaSR1Pos).optional();
    FIELD(c, ChairSR1).optional();
    FIELD(c, ChairSR1Pos).optional();
    FIELD(c, Galge).optional();
    FIELD(c, GalgePos).optional();
    FIELD(c, LampaSR2).optional();
    FIELD(c, LampaSR2Pos).optional();
    FIELD(c, LitetBordSR3).optional();
    FIELD(c, LitetBordSR3Pos).optional();
    FIELD(c, TavlaSR3).optional();
    FIELD(c, TavlaSR3Pos).optional();
    FIELD(c, TavlaKitchen).optional();
    FIELD(c, TavlaKitchenPos).optional();
    FIELD(c, Tallrik1).optional();
    FIELD(c, Tallrik1Pos).optional();
    FIELD(c, Tallrik2).optional();
    FIELD(c, Tallrik2Pos).optional();
    FIELD(c, Tallrik3).optional();
    FIELD(c, Tallrik3Pos).optional();
    FIELD(c, GallerDoor).optional();
    FIELD(c, GallerDoorPos).optional();
    FIELD(c, WoodenBox).optional();
    FIELD(c, WoodenBoxPos).optional();
    FIELD(c, Pedistal).optional();
    FIELD(c, PedistalPos).optional();
    FIELD(c, Manikin).optional();
    FIELD(c, ManikinPos).optional();
    FIELD(c, BurkOH).optional();
    FIELD(c, BurkOHPos).optional();
    FIELD(c, TavlaOH).optional();
    FIELD(c, TavlaOHPos).optional();
    METHOD(c, cleanUp);
}

}  // namespace game
