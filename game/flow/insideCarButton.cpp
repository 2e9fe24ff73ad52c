#include "game/flow/insideCarButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

void insideCarButton::describe(engine::ClassInfo<insideCarButton>& c) {
    c.field("player", &insideCarButton::player)
        .field("hexla", &insideCarButton::hexla)
        .field("inCoffin", &insideCarButton::inCoffin)
        .field("underBedCam", &insideCarButton::underBedCam)
        .field("playerPosition", &insideCarButton::playerPosition)
        .field("PlayerHiding", &insideCarButton::PlayerHiding)
        .field("joystick", &insideCarButton::joystick)
        .field("crouchButton", &insideCarButton::crouchButton)
        .field("soundHolder", &insideCarButton::soundHolder)
        .field("dropButtonHolder", &insideCarButton::dropButtonHolder)
        .field("shootButtonHolder", &insideCarButton::shootButtonHolder)
        .field("shootGunButtonHolder", &insideCarButton::shootGunButtonHolder)
        .field("sprayButtonHolder", &insideCarButton::sprayButtonHolder)
        .field("spraySoundholder", &insideCarButton::spraySoundholder)
        .field("sprayButton", &insideCarButton::sprayButton)
        .field("sprayParticle", &insideCarButton::sprayParticle)
        .field("pickupButton", &insideCarButton::pickupButton)
        .field("openDoorButton", &insideCarButton::openDoorButton)
        .field("mittenRing", &insideCarButton::mittenRing)
        .field("hideTexture", &insideCarButton::hideTexture)
        .field("UnhideTexture", &insideCarButton::UnhideTexture)
        .field("button", &insideCarButton::button)
        .field("btn1", &insideCarButton::btn1)
        .field("lockRotXNer", &insideCarButton::lockRotXNer)
        .field("lockRotXUpp", &insideCarButton::lockRotXUpp)
        .field("startButton", &insideCarButton::startButton)
        .field("reverseButton", &insideCarButton::reverseButton)
        .field("forwardButton", &insideCarButton::forwardButton)
        .field("gameController", &insideCarButton::gameController)
        .field("engineOffSound", &insideCarButton::engineOffSound)
        .field("engineOnSound", &insideCarButton::engineOnSound)
        .field("engineStartSound", &insideCarButton::engineStartSound)
        .field("objectsHolder", &insideCarButton::objectsHolder);
}

}  // namespace game
