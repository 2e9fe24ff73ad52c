/*
 * Plays one-shot game sounds at the place of the object that carries this component. The clips are
 * described as fields and the calls that concern them as methods, so both can be reached by name;
 * playAtHolder is where a clip meets the holder's position.
 */
#include "game/house/soundEffects.h"

#include "engine/core/transform.h"
#include "engine/scene/registry.h"

namespace game {

// The position is read at the moment of the call, so a sound starts where the holder is then.
void soundEffects::playAtHolder(const SoundClip& clip) { playAt(world(), clip, transform().position()); }

void soundEffects::describe(engine::ClassInfo<soundEffects>& c) {
    using S = soundEffects;
    // The names are written out as strings beside the member pointers, so renaming a C++ member
    // does not change its described name. Upper and lower case matter: crossbowShoot and
    // crossbowLoad are clips, while CrossbowShoot and CrossbowLoad are methods. Other pairs differ
    // in wording, such as the clip inCoffin and the method CoffinIn.
    c.field("PCaught", &S::PCaught)
        .field("PCaughtNightmare", &S::PCaughtNightmare)
        .field("exitDoorOpen", &S::exitDoorOpen)
        .field("playerHit", &S::playerHit)
        .field("hukaSig", &S::hukaSig)
        .field("stand", &S::stand)
        .field("bedNer", &S::bedNer)
        .field("bedUpp", &S::bedUpp)
        .field("manakin", &S::manakin)
        .field("crossbowShoot", &S::crossbowShoot)
        .field("crossbowLoad", &S::crossbowLoad)
        .field("inCoffin", &S::inCoffin)
        .field("OutCoffin", &S::OutCoffin)
        .field("landSound", &S::landSound)
        .field("landBRSound", &S::landBRSound)
        .field("fallFloor", &S::fallFloor)
        .field("placeTavelbit", &S::placeTavelbit)
        .field("gunShot", &S::gunShot)
        .field("inCar", &S::inCar)
        .field("outCar", &S::outCar)
        .field("shotgunLoad", &S::shotgunLoad)
        .field("shotgunEmpty", &S::shotgunEmpty)
        .field("pickUpLoaded", &S::pickUpLoaded)
        .field("remoteSound", &S::remoteSound)
        .method("CoffinUt", &S::CoffinUt)
        .method("tavelbitPlace", &S::tavelbitPlace)
        .method("fromBed", &S::fromBed)
        .method("loadedPickup", &S::loadedPickup)
        .method("CrossbowLoad", &S::CrossbowLoad)
        .method("playerCaughtNightmare", &S::playerCaughtNightmare)
        .method("standUp", &S::standUp)
        .method("manakinLook", &S::manakinLook)
        .method("playerFallFloor", &S::playerFallFloor)
        .method("clickRemote", &S::clickRemote)
        .method("GunShoot", &S::GunShoot)
        .method("playerGetHit", &S::playerGetHit)
        .method("CoffinIn", &S::CoffinIn)
        .method("CrossbowShoot", &S::CrossbowShoot)
        .method("emptyShotgun", &S::emptyShotgun)
        .method("CarOut", &S::CarOut)
        .method("underBed", &S::underBed)
        .method("CarIn", &S::CarIn)
        .method("hukarSig", &S::hukarSig)
        .method("playerCaught", &S::playerCaught)
        .method("playerLandSound", &S::playerLandSound)
        .method("playerLandBRSound", &S::playerLandBRSound)
        .method("openExitDoor", &S::openExitDoor)
        .method("loadShotgun", &S::loadShotgun);
}

}  // namespace game
