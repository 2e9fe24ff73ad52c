#pragma once
// The front door's lock set. Declared here with the fields its own Part lists, so that the
// interaction ray can open its locks through a typed reference: the lock flags the ray sets, the
// counter it adds to, and the opening routine it starts on itself when the exit key is used on
// the door. The set-up of the extra locks and the opening itself come with the exit door.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
}  // namespace engine

namespace game {

class CheckExitDoor : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;

    engine::Ref<engine::Image> blackScreenTexture;
    Obj Hexla;
    Obj HexlaSkin;
    Obj HexlaBone;
    Obj player;
    Obj playerStop;
    engine::Ref<engine::Component> playerStopscript;
    Obj swipe;
    Obj footstepScriptHolder;
    Obj joystick;
    Obj crouchButton;
    engine::Ref<engine::Image> removeBar;
    Obj trapButton;
    Obj trapBar;
    Obj dooropener;
    Obj seeHolder;
    Obj soundHolder;
    bool lampa1ok = false;
    bool lampa2ok = false;
    bool planka1Bort = false;
    bool planka2Bort = false;
    bool hangLockBort = false;
    bool DpadlockBort = false;
    bool batteryLockOk = false;
    bool extremeLockOk = false;
    Obj CantopenDoorYetText;
    float counter = 0;
    Obj extraLock;
    Obj extraLockHard;
    Obj extraLockExtreme;
    bool extraLockPlaced = false;
    Obj padlockCodePL1, padlockCodePL2, padlockCodePL3, padlockCodePL4, padlockCodePL5;
    Obj battery1, battery2, battery3, battery4, battery5;
    bool easyDiff = false;
    bool normalDiff = false;
    bool hardDiff = false;
    bool extremeDiff = false;
    bool practiseDiff = false;

    // Started by the interaction ray, which hosts it. Its steps come with the exit door.
    engine::Routine openExitdoor();

    static void describe(engine::ClassInfo<CheckExitDoor>& c);
};

}  // namespace game
