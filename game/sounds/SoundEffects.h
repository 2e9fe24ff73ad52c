/*
 * Pairs clips with short inline operations that hand them to the private playAtHolder(). The
 * operations keep no state and take no arguments, so a caller only picks a name. describe()
 * registers the same names, so renaming a member here also changes the name it is registered
 * under.
 */
#pragma once
// The shared sound holder on "SoundEffects": one operation per clip, each playing its clip once
// as a free-standing sound at the holder's position, so that calls overlap and never cut one
// another short.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
// Declaring the template is enough here, because describe() takes it only by reference.
template <class T>
class ClassInfo;
}

namespace game {

class SoundEffects : public engine::Component {
public:
    // Clip and operation names follow no common pattern, so read the pairs from the bodies:
    // underBed() plays bedNer, and fromBed() plays bedUpp.
    SoundClip PCaught, PCaughtNightmare, exitDoorOpen, playerHit, hukaSig, stand, bedNer, bedUpp, manakin,
        crossbowShoot, crossbowLoad, inCoffin, OutCoffin, landSound, landBRSound, fallFloor, placeTavelbit, gunShot,
        inCar, outCar, shotgunLoad, shotgunEmpty, pickUpLoaded, remoteSound;

    void CoffinUt() { playAtHolder(OutCoffin); }
    void tavelbitPlace() { playAtHolder(placeTavelbit); }
    void fromBed() { playAtHolder(bedUpp); }
    void loadedPickup() { playAtHolder(pickUpLoaded); }
    void CrossbowLoad() { playAtHolder(crossbowLoad); }
    // The one operation with two clips: both start in the same call and sound together, while
    // playerCaught() plays the first alone.
    void playerCaughtNightmare() {
        playAtHolder(PCaught);
        playAtHolder(PCaughtNightmare);
    }
    void standUp() { playAtHolder(stand); }
    void manakinLook() { playAtHolder(manakin); }
    void playerFallFloor() { playAtHolder(fallFloor); }
    void clickRemote() { playAtHolder(remoteSound); }
    void GunShoot() { playAtHolder(gunShot); }
    void playerGetHit() { playAtHolder(playerHit); }
    void CoffinIn() { playAtHolder(inCoffin); }
    void CrossbowShoot() { playAtHolder(crossbowShoot); }
    void emptyShotgun() { playAtHolder(shotgunEmpty); }
    void CarOut() { playAtHolder(outCar); }
    void underBed() { playAtHolder(bedNer); }
    void CarIn() { playAtHolder(inCar); }
    void hukarSig() { playAtHolder(hukaSig); }
    void playerCaught() { playAtHolder(PCaught); }
    void playerLandSound() { playAtHolder(landSound); }
    void playerLandBRSound() { playAtHolder(landBRSound); }
    void openExitDoor() { playAtHolder(exitDoorOpen); }
    void loadShotgun() { playAtHolder(shotgunLoad); }

    static void describe(engine::ClassInfo<SoundEffects>& c);

private:
    // How and where the holder plays is decided here alone, so a change reaches every operation.
    void playAtHolder(const SoundClip& clip);
};

}  // namespace game
