/*
 * Registers the fields of the button for sitting in the car; there is no behaviour here, only the
 * list that ties members to their names.
 */
#include "game/flow/insideCarButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

void insideCarButton::describe(engine::ClassInfo<insideCarButton>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, player).optional();
    FIELD(c, hexla).optional();
    FIELD(c, inCoffin).optional();
    FIELD(c, underBedCam).optional();
    FIELD(c, playerPosition).optional();
    // The reset in endDay clears a field of this name by text, on the component it looks up as
    // "insideCarButton". A renamed field would not be found there, and setField would return false
    // without writing.
    FIELD(c, PlayerHiding);
    FIELD(c, joystick).optional();
    FIELD(c, crouchButton).optional();
    FIELD(c, soundHolder).optional();
    FIELD(c, dropButtonHolder).optional();
    FIELD(c, shootButtonHolder).optional();
    FIELD(c, shootGunButtonHolder).optional();
    FIELD(c, sprayButtonHolder).optional();
    FIELD(c, spraySoundholder).optional();
    FIELD(c, sprayButton).optional();
    FIELD(c, sprayParticle).optional();
    FIELD(c, pickupButton).optional();
    FIELD(c, openDoorButton).optional();
    FIELD(c, mittenRing).optional();
    FIELD(c, hideTexture).optional();
    FIELD(c, UnhideTexture).optional();
    FIELD(c, button).optional();
    FIELD(c, btn1).optional();
    // These two and PlayerHiding are registered without the optional mark, which every other entry
    // in the list carries.
    FIELD(c, lockRotXNer);
    FIELD(c, lockRotXUpp);
    FIELD(c, startButton).optional();
    FIELD(c, reverseButton).optional();
    FIELD(c, forwardButton).optional();
    FIELD(c, gameController).optional();
    FIELD(c, engineOffSound).optional();
    FIELD(c, engineOnSound).optional();
    FIELD(c, engineStartSound).optional();
    FIELD(c, objectsHolder).optional();
}

}  // namespace game
