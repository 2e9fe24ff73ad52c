#include "game/player/HideButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

void HideButton::describe(engine::ClassInfo<HideButton>& family) {
    // The beds show the view under the bed, the coffins the view inside; the lid lock and its
    // angles belong to the coffins. Nothing reads their references until hiding comes.
    for (const char* name : {"bedButton", "bedButton2", "bedButton3", "coffinButton", "coffinButtonBackyard"}) {
        const bool coffin = name[0] == 'c';
        auto& c = family.configuration(name, [](HideButton&) {});
        c.field(coffin ? "inCoffin" : "underBed", &HideButton::hidingView).optional();
        if (coffin) {
            FIELD(c, coffinLock).optional();
            FIELD(c, lockRotXNer);
            FIELD(c, lockRotXUpp);
        }
        FIELD(c, player).optional();
        FIELD(c, hexla).optional();
        FIELD(c, underBedCam).optional();
        FIELD(c, playerPosition).optional();
        FIELD(c, PlayerHiding);
        FIELD(c, joystick).optional();
        FIELD(c, crouchButton).optional();
        FIELD(c, soundHolder).optional();
        FIELD(c, dropButtonHolder).optional();
        FIELD(c, shootButtonHolder).optional();
        FIELD(c, shootGunButtonHolder).optional();
        FIELD(c, sprayButtonHolder).optional();
        FIELD(c, spraySoundholder).optional();
        FIELD(c, sprayParticle).optional();
        FIELD(c, sprayButton).optional();
        FIELD(c, pickupButton).optional();
        FIELD(c, openDoorButton).optional();
        FIELD(c, mittenRing).optional();
        FIELD(c, hideTexture).optional();
        FIELD(c, UnhideTexture).optional();
        FIELD(c, button).optional();
        FIELD(c, btn1).optional();
    }
}

}  // namespace game
