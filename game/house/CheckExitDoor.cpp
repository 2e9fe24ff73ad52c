#include "game/house/CheckExitDoor.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

engine::Routine CheckExitDoor::openExitdoor() { co_return; }

void CheckExitDoor::describe(engine::ClassInfo<CheckExitDoor>& c) {
    using C = CheckExitDoor;
    c.field("blackScreenTexture", &C::blackScreenTexture)
        .field("Hexla", &C::Hexla)
        .field("HexlaSkin", &C::HexlaSkin)
        .field("HexlaBone", &C::HexlaBone)
        .field("player", &C::player)
        .field("playerStop", &C::playerStop)
        .field("playerStopscript", &C::playerStopscript)
        .field("swipe", &C::swipe)
        .field("footstepScriptHolder", &C::footstepScriptHolder)
        .field("joystick", &C::joystick)
        .field("crouchButton", &C::crouchButton)
        .field("removeBar", &C::removeBar)
        .field("trapButton", &C::trapButton)
        .field("trapBar", &C::trapBar)
        .field("dooropener", &C::dooropener)
        .field("seeHolder", &C::seeHolder)
        .field("soundHolder", &C::soundHolder)
        .field("lampa1ok", &C::lampa1ok)
        .field("lampa2ok", &C::lampa2ok)
        .field("planka1Bort", &C::planka1Bort)
        .field("planka2Bort", &C::planka2Bort)
        .field("hangLockBort", &C::hangLockBort)
        .field("DpadlockBort", &C::DpadlockBort)
        .field("batteryLockOk", &C::batteryLockOk)
        .field("extremeLockOk", &C::extremeLockOk)
        .field("CantopenDoorYetText", &C::CantopenDoorYetText)
        .field("counter", &C::counter)
        .field("extraLock", &C::extraLock)
        .field("extraLockHard", &C::extraLockHard)
        .field("extraLockExtreme", &C::extraLockExtreme)
        .field("extraLockPlaced", &C::extraLockPlaced)
        .field("padlockCodePL1", &C::padlockCodePL1)
        .field("padlockCodePL2", &C::padlockCodePL2)
        .field("padlockCodePL3", &C::padlockCodePL3)
        .field("padlockCodePL4", &C::padlockCodePL4)
        .field("padlockCodePL5", &C::padlockCodePL5)
        .field("battery1", &C::battery1)
        .field("battery2", &C::battery2)
        .field("battery3", &C::battery3)
        .field("battery4", &C::battery4)
        .field("battery5", &C::battery5)
        .field("easyDiff", &C::easyDiff)
        .field("normalDiff", &C::normalDiff)
        .field("hardDiff", &C::hardDiff)
        .field("extremeDiff", &C::extremeDiff)
        .field("practiseDiff", &C::practiseDiff)
        .method("openExitdoor", &C::openExitdoor);
}

}  // namespace game
