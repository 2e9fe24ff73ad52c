#include "game/player/PlayerFreeze.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

void PlayerFreeze::describe(engine::ClassInfo<PlayerFreeze>& c) {
    c.field("FreezeScreen", &PlayerFreeze::FreezeScreen)
        .field("FreezeScreenTexture", &PlayerFreeze::FreezeScreenTexture)
        .field("freezeON", &PlayerFreeze::freezeON)
        .field("freezeOFF", &PlayerFreeze::freezeOFF)
        .field("Hexla", &PlayerFreeze::Hexla)
        .field("footstepScriptHolder", &PlayerFreeze::footstepScriptHolder)
        .field("player", &PlayerFreeze::player)
        .field("playerHead", &PlayerFreeze::playerHead)
        .field("HexlaEye", &PlayerFreeze::HexlaEye)
        .field("crawlButtonParent", &PlayerFreeze::crawlButtonParent)
        .field("joystick", &PlayerFreeze::joystick)
        .field("allBedButtons", &PlayerFreeze::allBedButtons)
        .field("doorRay", &PlayerFreeze::doorRay)
        .field("pickUpRay", &PlayerFreeze::pickUpRay)
        .field("iceBreakSoundHolder", &PlayerFreeze::iceBreakSoundHolder)
        .field("playerStuckTimer", &PlayerFreeze::playerStuckTimer)
        .field("timerCount", &PlayerFreeze::timerCount);
}

}  // namespace game
