/*
 * Checks the names under which the sound components are registered, without loading a scene or
 * playing anything. A table lists each class with its scene keys and its callable operations, and
 * one loop looks them all up in a test world's registry. Renaming a member, or changing only its
 * capitals, therefore fails here instead of at a caller that finds it by string.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "support/test_world.h"

// Other components and the scene's animation events and buttons reach the holders by these
// names; each one must be there, spelled as the callers spell it.
TEST(SoundHolders, EveryOperationAndClipIsThereByName) {
    // One row of the table. `clips` holds any scene key, flags such as "done" and "fadingSound"
    // included, not just sounds.
    struct Holder {
        const char* cls;
        std::vector<const char*> clips;
        std::vector<const char*> ops;
    };
    // Spelling matters down to the case: in the first row "crossbowLoad" is a clip and
    // "CrossbowLoad" the operation. A row with an empty last list has no operations to look up, so
    // only its class and keys are checked.
    const Holder holders[] = {
        {"soundEffects",
         {"PCaught",   "PCaughtNightmare", "exitDoorOpen", "playerHit",     "hukaSig",       "stand",
          "bedNer",    "bedUpp",           "manakin",      "crossbowShoot", "crossbowLoad",  "inCoffin",
          "OutCoffin", "landSound",        "landBRSound",  "fallFloor",     "placeTavelbit", "gunShot",
          "inCar",     "outCar",           "shotgunLoad",  "shotgunEmpty",  "pickUpLoaded",  "remoteSound"},
         {"CoffinUt",        "tavelbitPlace",
          "fromBed",         "loadedPickup",
          "CrossbowLoad",    "playerCaughtNightmare",
          "standUp",         "manakinLook",
          "playerFallFloor", "clickRemote",
          "GunShoot",        "playerGetHit",
          "CoffinIn",        "CrossbowShoot",
          "emptyShotgun",    "CarOut",
          "underBed",        "CarIn",
          "hukarSig",        "playerCaught",
          "playerLandSound", "playerLandBRSound",
          "openExitDoor",    "loadShotgun"}},
        {"soundEffects2", {"sword", "pain", "die"}, {"swordSwing", "oriskaPain", "oriskaDie"}},
        {"soundEffectsBeds", {"PCaught"}, {"playerCaught"}},
        {"SoundEffectsPlayerInBed", {"startText"}, {"startTextSound"}},
        {"deactivateIceBreakSound", {"iceBreak"}, {"playIceBreak"}},
        {"playerFallingSound", {"fallWindSound", "soundPlaying", "fadingSound"}, {"playerFalling", "playerFallingNot"}},
        {"playSkiva", {"scarySound"}, {"SkivLjud"}},
        {"generatorSound", {"generatorStart", "generatorRun"}, {"startGen", "runGen"}},
        {"plaskLjudTrigger", {"ljudSpelats", "plaskljud"}, {}},
        {"activatePlaskTrigger", {"plaskTrigger"}, {}},
        {"onlySound", {"ObjectLjud"}, {}},
        {"boxFall", {"boxLjud"}, {}},
        {"disableKinematic", {"sound", "done"}, {}},
    };
    testing_support::TestWorld t;
    for (const Holder& h : holders) {
        SCOPED_TRACE(h.cls);
        const engine::ClassInfoBase* info = t.registry.find(h.cls);
        // Must stop the test, since the lines below read through the pointer; the rows after a
        // missing class are then not checked in that run.
        ASSERT_NE(info, nullptr);
        // A key no behaviour reads is declared, not kept.
        for (const char* f : h.clips) EXPECT_TRUE(info->field(f) || info->isSceneKey(f)) << f;
        // EXPECT rather than ASSERT, so one run reports all the missing names of a class.
        for (const char* m : h.ops) EXPECT_NE(info->method(m), nullptr) << m;
    }
}
