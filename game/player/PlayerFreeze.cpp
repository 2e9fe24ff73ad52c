#include "game/player/PlayerFreeze.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

void PlayerFreeze::describe(engine::ClassInfo<PlayerFreeze>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, FreezeScreen).optional();
    FIELD(c, FreezeScreenTexture).optional();
    FIELD(c, freezeON);
    FIELD(c, freezeOFF);
    FIELD(c, Hexla).optional();
    FIELD(c, footstepScriptHolder).optional();
    FIELD(c, player).optional();
    FIELD(c, playerHead).optional();
    FIELD(c, HexlaEye).optional();
    FIELD(c, crawlButtonParent).optional();
    FIELD(c, joystick).optional();
    FIELD(c, allBedButtons).optional();
    FIELD(c, doorRay).optional();
    FIELD(c, pickUpRay).optional();
    FIELD(c, iceBreakSoundHolder).optional();
    FIELD(c, playerStuckTimer);
    FIELD(c, timerCount);
}

}  // namespace game
