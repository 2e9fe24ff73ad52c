#include "game/player/HideButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

void HideButton::registerConfigurations(engine::Registry& r) {
    // The beds show the view under the bed, the coffins the view inside; the lid lock and its
    // angles belong to the coffins.
    for (const char* name : {"bedButton", "bedButton2", "bedButton3", "coffinButton", "coffinButtonBackyard"}) {
        const bool coffin = name[0] == 'c';
        auto& c = r.add<HideButton>(name);
        c.field(coffin ? "inCoffin" : "underBed", &HideButton::hidingView);
        if (coffin)
            c.field("coffinLock", &HideButton::coffinLock)
                .field("lockRotXNer", &HideButton::lockRotXNer)
                .field("lockRotXUpp", &HideButton::lockRotXUpp);
        c.field("player", &HideButton::player);
        c.field("hexla", &HideButton::hexla);
        c.field("underBedCam", &HideButton::underBedCam);
        c.field("playerPosition", &HideButton::playerPosition);
        c.field("PlayerHiding", &HideButton::PlayerHiding);
        c.field("joystick", &HideButton::joystick);
        c.field("crouchButton", &HideButton::crouchButton);
        c.field("soundHolder", &HideButton::soundHolder);
        c.field("dropButtonHolder", &HideButton::dropButtonHolder);
        c.field("shootButtonHolder", &HideButton::shootButtonHolder);
        c.field("shootGunButtonHolder", &HideButton::shootGunButtonHolder);
        c.field("sprayButtonHolder", &HideButton::sprayButtonHolder);
        c.field("spraySoundholder", &HideButton::spraySoundholder);
        c.field("sprayParticle", &HideButton::sprayParticle);
        c.field("sprayButton", &HideButton::sprayButton);
        c.field("pickupButton", &HideButton::pickupButton);
        c.field("openDoorButton", &HideButton::openDoorButton);
        c.field("mittenRing", &HideButton::mittenRing);
        c.field("hideTexture", &HideButton::hideTexture);
        c.field("UnhideTexture", &HideButton::UnhideTexture);
        c.field("button", &HideButton::button);
        c.field("btn1", &HideButton::btn1);
    }
}

}  // namespace game
