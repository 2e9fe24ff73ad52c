#include "game/house/CheckExitDoor.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

engine::Routine CheckExitDoor::openExitdoor() { co_return; }

void CheckExitDoor::describe(engine::ClassInfo<CheckExitDoor>& c) {
    // Nothing reads its references until its own behaviour comes: none is required yet.
    FIELD(c, blackScreenTexture).optional();
    FIELD(c, Hexla).optional();
    FIELD(c, HexlaSkin).optional();
    FIELD(c, HexlaBone).optional();
    FIELD(c, player).optional();
    FIELD(c, playerStop).optional();
    FIELD(c, playerStopscript).optional();
    FIELD(c, swipe).optional();
    FIELD(c, footstepScriptHolder).optional();
    FIELD(c, joystick).optional();
    FIELD(c, crouchButton).optional();
    FIELD(c, removeBar).optional();
    FIELD(c, trapButton).optional();
    FIELD(c, trapBar).optional();
    FIELD(c, dooropener).optional();
    FIELD(c, seeHolder).optional();
    FIELD(c, soundHolder).optional();
    FIELD(c, lampa1ok);
    FIELD(c, lampa2ok);
    FIELD(c, planka1Bort);
    FIELD(c, planka2Bort);
    FIELD(c, hangLockBort);
    FIELD(c, DpadlockBort);
    FIELD(c, batteryLockOk);
    FIELD(c, extremeLockOk);
    FIELD(c, CantopenDoorYetText).optional();
    FIELD(c, counter);
    FIELD(c, extraLock).optional();
    FIELD(c, extraLockHard).optional();
    FIELD(c, extraLockExtreme).optional();
    FIELD(c, extraLockPlaced);
    FIELD(c, padlockCodePL1).optional();
    FIELD(c, padlockCodePL2).optional();
    FIELD(c, padlockCodePL3).optional();
    FIELD(c, padlockCodePL4).optional();
    FIELD(c, padlockCodePL5).optional();
    FIELD(c, battery1).optional();
    FIELD(c, battery2).optional();
    FIELD(c, battery3).optional();
    FIELD(c, battery4).optional();
    FIELD(c, battery5).optional();
    FIELD(c, easyDiff);
    FIELD(c, normalDiff);
    FIELD(c, hardDiff);
    FIELD(c, extremeDiff);
    FIELD(c, practiseDiff);
    METHOD(c, openExitdoor);
}

}  // namespace game
