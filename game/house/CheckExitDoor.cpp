#include "game/house/CheckExitDoor.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

engine::Routine CheckExitDoor::openExitdoor() { co_return; }

void CheckExitDoor::describe(engine::ClassInfo<CheckExitDoor>& c) {
    FIELD(c, blackScreenTexture);
    FIELD(c, Hexla);
    FIELD(c, HexlaSkin);
    FIELD(c, HexlaBone);
    FIELD(c, player);
    FIELD(c, playerStop);
    FIELD(c, playerStopscript);
    FIELD(c, swipe);
    FIELD(c, footstepScriptHolder);
    FIELD(c, joystick);
    FIELD(c, crouchButton);
    FIELD(c, removeBar);
    FIELD(c, trapButton);
    FIELD(c, trapBar);
    FIELD(c, dooropener);
    FIELD(c, seeHolder);
    FIELD(c, soundHolder);
    FIELD(c, lampa1ok);
    FIELD(c, lampa2ok);
    FIELD(c, planka1Bort);
    FIELD(c, planka2Bort);
    FIELD(c, hangLockBort);
    FIELD(c, DpadlockBort);
    FIELD(c, batteryLockOk);
    FIELD(c, extremeLockOk);
    FIELD(c, CantopenDoorYetText);
    FIELD(c, counter);
    FIELD(c, extraLock);
    FIELD(c, extraLockHard);
    FIELD(c, extraLockExtreme);
    FIELD(c, extraLockPlaced);
    FIELD(c, padlockCodePL1);
    FIELD(c, padlockCodePL2);
    FIELD(c, padlockCodePL3);
    FIELD(c, padlockCodePL4);
    FIELD(c, padlockCodePL5);
    FIELD(c, battery1);
    FIELD(c, battery2);
    FIELD(c, battery3);
    FIELD(c, battery4);
    FIELD(c, battery5);
    FIELD(c, easyDiff);
    FIELD(c, normalDiff);
    FIELD(c, hardDiff);
    FIELD(c, extremeDiff);
    FIELD(c, practiseDiff);
    METHOD(c, openExitdoor);
}

}  // namespace game
