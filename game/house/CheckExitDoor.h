#pragma once
// The front door and its locks, on "GameController". The interaction ray opens the locks one by
// one (it sets the flags below) and, when the exit key is used on the door, runs `openExitdoor`
// on itself: with every lock the difficulty asks for open the game ends by the door, otherwise a
// text says the door holds. Once, on the first frame of the house, the extra locks that the
// difficulty and the extra-lock option put on the door are switched on, with the code note and
// the battery at the place the day's item layout ("randomNR") chose.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
class Image;
class TouchLook;
}  // namespace engine

namespace game {

class FirstPersonController;
class Footsteps;
class UseRay;
class ItemRay;
class SoundEffects;

// The difficulties as the stored "DiffData" numbers them.
enum class Difficulty { Normal = 0, Easy = 1, Hard = 2, Extreme = 3, Practice = 4 };

// The extra locks on the door beside the five of the base set (two cables, two planks, the
// hanging lock). What is on the door is what must be opened.
struct ExitLocks {
    bool padlock = false;
    bool battery = false;
    bool lever = false;
    bool operator==(const ExitLocks&) const = default;
};
// By "DiffData" and the extra-lock option ("twoLocksOnOff" 1). A number that names no difficulty
// gets no set-up, so nothing beyond the base set is on the door or asked for.
ExitLocks exitLocksFor(int difficulty, bool extraLockOption);

class CheckExitDoor : public engine::Component {
public:
    using Obj = engine::Ref<engine::GameObject>;

    engine::Ref<engine::Image> blackScreenTexture;
    Obj Hexla;
    Obj HexlaSkin;
    Obj HexlaBone;
    engine::Ref<FirstPersonController> player;
    Obj playerStop;                                   // found when the door opens
    engine::Ref<engine::TouchLook> playerStopscript;  // likewise
    Obj swipe;
    engine::Ref<Footsteps> footstepScriptHolder;
    Obj joystick;
    Obj crouchButton;
    engine::Ref<engine::Image> removeBar;
    Obj trapButton;
    Obj trapBar;
    engine::Ref<UseRay> dooropener;
    engine::Ref<ItemRay> seeHolder;
    engine::Ref<SoundEffects> soundHolder;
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

    void update(float dt) override;

    // Started by the interaction ray, which hosts it.
    engine::Routine openExitdoor();
    void ExtralockTimer();
    void ExtralockTimerHard();
    // Every lock that the stored difficulty and option ask for is open.
    bool allLocksOpen() const;

    static void describe(engine::ClassInfo<CheckExitDoor>& c);
};

}  // namespace game
