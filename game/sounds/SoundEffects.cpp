/*
 * Registers the holder's clips and operations by name and defines playAtHolder(), the one function
 * through which the operations play.
 */
#include "game/sounds/SoundEffects.h"

#include "engine/core/transform.h"
#include "engine/scene/registry.h"

namespace game {

// The position is read at each call, so a sound is placed where the holder is at that moment.
void SoundEffects::playAtHolder(const SoundClip& clip) { playAt(world(), clip, transform().position()); }

// A new clip needs a FIELD line here and a new operation a METHOD line, besides the declaration in
// the header.
void SoundEffects::describe(engine::ClassInfo<SoundEffects>& c) {
    FIELD(c, PCaught);
    FIELD(c, PCaughtNightmare);
    FIELD(c, exitDoorOpen);
    FIELD(c, playerHit);
    FIELD(c, hukaSig);
    FIELD(c, stand);
    FIELD(c, bedNer);
    FIELD(c, bedUpp);
    FIELD(c, manakin);
    FIELD(c, crossbowShoot);
    FIELD(c, crossbowLoad);
    FIELD(c, inCoffin);
    FIELD(c, OutCoffin);
    FIELD(c, landSound);
    FIELD(c, landBRSound);
    FIELD(c, fallFloor);
    FIELD(c, placeTavelbit);
    FIELD(c, gunShot);
    FIELD(c, inCar);
    FIELD(c, outCar);
    FIELD(c, shotgunLoad);
    FIELD(c, shotgunEmpty);
    FIELD(c, pickUpLoaded);
    FIELD(c, remoteSound);
    METHOD(c, CoffinUt);
    METHOD(c, tavelbitPlace);
    METHOD(c, fromBed);
    METHOD(c, loadedPickup);
    // The operations CrossbowLoad and CrossbowShoot differ from the clips crossbowLoad and
    // crossbowShoot only in the capital C.
    METHOD(c, CrossbowLoad);
    METHOD(c, playerCaughtNightmare);
    METHOD(c, standUp);
    METHOD(c, manakinLook);
    METHOD(c, playerFallFloor);
    METHOD(c, clickRemote);
    METHOD(c, GunShoot);
    METHOD(c, playerGetHit);
    METHOD(c, CoffinIn);
    METHOD(c, CrossbowShoot);
    METHOD(c, emptyShotgun);
    METHOD(c, CarOut);
    METHOD(c, underBed);
    METHOD(c, CarIn);
    METHOD(c, hukarSig);
    METHOD(c, playerCaught);
    METHOD(c, playerLandSound);
    METHOD(c, playerLandBRSound);
    METHOD(c, openExitDoor);
    METHOD(c, loadShotgun);
}

}  // namespace game
