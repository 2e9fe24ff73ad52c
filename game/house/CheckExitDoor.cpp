/*
 * Decides which locks the exit door carries, puts them on, and ends the game when all are open.
 * `update` places the extra locks once for the stored difficulty, the flags for opened locks are
 * plain fields read here, and `openExitdoor` tests them through `allLocksOpen`. It then either
 * shows a refusal text or takes control from the player and loads the end scene. The locks
 * demanded by `exitLocksFor` and those placed by `update` are two separate lists that have to
 * agree.
 */
#include "game/house/CheckExitDoor.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "engine/ui/touch_controls.h"
#include "game/common/hexla_verbs.h"
#include "game/common/items_verbs.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/house/UseRay.h"
#include "game/player/FirstPersonController.h"
#include "game/player/Footsteps.h"
#include "game/sounds/SoundEffects.h"

namespace game {

// The three values are padlock, battery lock and lever, in that order. A lock added here must also
// be placed in `update`, or the door would ask for one the player cannot find.
ExitLocks exitLocksFor(int difficulty, bool extraLockOption) {
    // The option puts every lock on the door, on whichever difficulty it is chosen.
    switch (static_cast<Difficulty>(difficulty)) {
        case Difficulty::Easy:
            return extraLockOption ? ExitLocks{true, true, true} : ExitLocks{};
        case Difficulty::Normal:
        case Difficulty::Practice:
            return extraLockOption ? ExitLocks{true, true, true} : ExitLocks{true, false, false};
        case Difficulty::Hard:
            // Hard has padlock and battery lock anyway, so the option adds just the lever.
            return ExitLocks{true, true, extraLockOption};
        case Difficulty::Extreme:
            return ExitLocks{true, true, true};
    }
    // A number outside the enumeration asks for no extra lock, and `update` places none for it.
    return {};
}

// Reads the settings afresh at each call, so nothing has to be refreshed when a lock opens.
bool CheckExitDoor::allLocksOpen() const {
    auto& settings = world().settings();
    ExitLocks need = exitLocksFor(settings.getInt(keys::DiffData), settings.getInt(keys::twoLocksOnOff) == 1);
    // These five are needed on every difficulty, Easy included.
    if (!(lampa1ok && lampa2ok && planka1Bort && planka2Bort && hangLockBort)) return false;
    // The padlock must have been placed as well as removed, so the door stays shut until the
    // set-up has run.
    if (need.padlock && !(extraLockPlaced && DpadlockBort)) return false;
    if (need.battery && !batteryLockOk) return false;
    if (need.lever && !extremeLockOk) return false;
    return true;
}

// The set-up of the extra locks, once for the difficulty. The settings are read every frame
// until it has run; Easy without the option has nothing to put on the door and keeps asking.
void CheckExitDoor::update(float) {
    auto& settings = world().settings();
    bool option = settings.getInt(keys::twoLocksOnOff) == 1;
    switch (static_cast<Difficulty>(settings.getInt(keys::DiffData))) {
        case Difficulty::Easy:
            // The guard rises only together with the option, so an option turned on later still
            // gets its locks.
            if (!easyDiff && option) {
                ExtralockTimerHard();
                setActive(extraLockExtreme, true);
                ExtralockTimer();
                easyDiff = true;
            }
            break;
        case Difficulty::Normal:
            // Here the guard rises on the first pass whatever the option says, so the option
            // counts as it stands at that moment.
            if (!normalDiff) {
                normalDiff = true;
                if (option) {
                    ExtralockTimerHard();
                    setActive(extraLockExtreme, true);
                }
                ExtralockTimer();
            }
            break;
        case Difficulty::Hard:
            if (!hardDiff) {
                hardDiff = true;
                if (option) setActive(extraLockExtreme, true);
                ExtralockTimer();
                ExtralockTimerHard();
            }
            break;
        case Difficulty::Extreme:
            if (!extremeDiff) {
                extremeDiff = true;
                ExtralockTimer();
                ExtralockTimerHard();
                setActive(extraLockExtreme, true);
            }
            break;
        case Difficulty::Practice:
            if (!practiseDiff) {
                practiseDiff = true;
                if (option) {
                    ExtralockTimerHard();
                    setActive(extraLockExtreme, true);
                }
                ExtralockTimer();
                // Practice is played without Hexla in the way: she is neither seen nor met.
                if (engine::Collider* c = firstCollider(Hexla.get())) c->setEnabled(false);
                if (engine::GameObject* skin = HexlaSkin.get())
                    if (auto* r = skin->getComponent<engine::MeshRenderer>()) r->setEnabled(false);
                setActive(HexlaBone, false);
            }
            break;
    }
}

// The place of the code note and of the battery follows the day's item layout: layout n puts
// them at place n + 1, layout 5 at place 1; any other number shows none.
void CheckExitDoor::ExtralockTimer() {
    // `allLocksOpen` requires this mark wherever a padlock is demanded.
    extraLockPlaced = true;
    setActive(extraLock, true);
    Obj* notes[] = {&padlockCodePL2, &padlockCodePL3, &padlockCodePL4, &padlockCodePL5, &padlockCodePL1};
    int n = world().settings().getInt(keys::randomNR);
    // Layout 2 takes `notes[1]`, which is `padlockCodePL3`; layout 5 takes `notes[4]`, which is
    // `padlockCodePL1`. The test keeps 0 or 6 from reading outside the table.
    if (n >= 1 && n <= 5) setActive(*notes[n - 1], true);
}

void CheckExitDoor::ExtralockTimerHard() {
    setActive(extraLockHard, true);
    // Same order as the notes, so both share a place number: layout 3 shows `battery4` and
    // `padlockCodePL4`.
    Obj* batteries[] = {&battery2, &battery3, &battery4, &battery5, &battery1};
    int n = world().settings().getInt(keys::randomNR);
    if (n >= 1 && n <= 5) setActive(*batteries[n - 1], true);
}

// Runs as a routine because the winning branch has to wait before the scene changes. Each
// reference is checked by itself, so a missing one skips its step and the ending still goes on.
engine::Routine CheckExitDoor::openExitdoor() {
    if (!allLocksOpen()) {
        setActive(CantopenDoorYetText, true);
        // The interaction ray's text timer hides it again.
        if (ItemRay* ray = seeHolder.get()) ray->restartTextTimer();
        co_return;
    }
    if (engine::GameObject* cam = world().find("Main Camera")) {
        // Kept in fields because the look control is disabled further down; with no camera found,
        // `playerStopscript` keeps what it held.
        playerStop = cam;
        playerStopscript = cam->getComponent<engine::TouchLook>();
    }
    // Her brain goes off before the player is held still, so she does not act on a player who can
    // no longer move.
    if (engine::GameObject* h = Hexla.get())
        if (auto* ai = h->getComponent<ChaseRecord>()) ai->setEnabled(false);
    if (Footsteps* steps = footstepScriptHolder.get()) steps->stopwalk();
    if (FirstPersonController* p = player.get()) p->forwardSpeed = p->backwardSpeed = p->sidestepSpeed = 0;
    if (engine::TouchLook* look = playerStopscript.get()) look->setEnabled(false);
    setActive(swipe, false);
    setActive(joystick, false);
    setActive(crouchButton, false);
    setActive(trapButton, false);
    if (engine::Image* bar = removeBar.get()) bar->setFillAmount(0);
    setActive(trapBar, false);
    // Both the door ray and the item ray are told that the player is taken, besides the touch
    // controls being hidden.
    if (UseRay* doors = dooropener.get()) doors->playerTaken = true;
    if (ItemRay* ray = seeHolder.get()) ray->takePlayer();
    if (SoundEffects* sounds = soundHolder.get()) sounds->openExitDoor();
    fadeAlpha(blackScreenTexture, 1, 0.1f);
    // Leaves time for the door sound and the fade begun just above; loading at once would cut them
    // off.
    co_await engine::wait(5.0f);
    world().loadScene("EndScene");
}

void CheckExitDoor::describe(engine::ClassInfo<CheckExitDoor>& c) {
    FIELD(c, blackScreenTexture);
    FIELD(c, Hexla);
    FIELD(c, HexlaSkin);
    FIELD(c, HexlaBone);
    FIELD(c, player);
    FIELD(c, playerStop).optional();        // found when the door opens
    FIELD(c, playerStopscript).optional();  // likewise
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
    METHOD(c, ExtralockTimer);
    METHOD(c, ExtralockTimerHard);
}

}  // namespace game
