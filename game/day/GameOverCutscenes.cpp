/*
 * Plays the endings of a lost game as timed routines built on a few shared helpers. The longer
 * endings arrange their set pieces, fade the black screen out, run their action and fade to black
 * again before the game-over text comes up. The ad helpers work through a reference taken in
 * start(), and each routine finishes with backToMenu. The fourth ending differs: it sets its
 * stage, starts the fade and returns at once.
 */
#include "game/day/GameOverCutscenes.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"
#include "game/day/EndOfDay.h"
#include "game/player/HurtOverlays.h"
#include "game/shell/AdsManager.h"
#include "game/shell/MenuReturn.h"

namespace game {

// The lookup is done once. The ad helpers test the reference on each use, so the endings also run
// to the menu when no manager is held.
void GameOverCutscenes::start() { ads = AdsManager::find(world()); }

void GameOverCutscenes::fadeBlack(float alpha, float seconds) { fadeAlpha(blackScreenTexture, alpha, seconds); }

void GameOverCutscenes::requestAd() {
    if (auto* hub = ads.get()) hub->RequestInterstitial();
}

// The line is logged only when a manager was there to be asked, so its absence from the log means
// that no ad call was made.
void GameOverCutscenes::showAd(const char* line) {
    auto* hub = ads.get();
    if (!hub) return;
    hub->ShowInterstitial();
    log(line);
}

// The callers wait three seconds after this, so the 2.2-second fade is over 0.8 seconds before the
// menu is loaded.
void GameOverCutscenes::fadeGameOverImage() { fadeAlpha(gameOverTexture, 0, 2.2f); }

// The waits add up to 25.9 seconds. The ad is requested after 6.9 seconds and shown after 22.9,
// which gives it 16 seconds to load.
engine::Routine GameOverCutscenes::startEndScene() {
    log("startEndScene1");
    removeKnockedOutBody(world());
    endSceneRunning = true;
    setActive(playerInBed, false);
    setActive(bloodscreenEnd, true);
    setActive(endscene1, true);
    setActive(cam1, true);
    setActive(cellarDoor, false);
    if (auto* h = hexla.get()) {
        h->setActive(false);
        // Without an end position she is still switched off and on, but keeps the place she had.
        if (auto* at = HexlaEndPos.get()) {
            h->transform().setPosition(at->position());
            h->transform().setRotation(at->rotation());
        }
        h->setActive(true);
    }
    setActive(musicHolder, false);
    setActive(musicHolderNM, false);
    fadeBlack(0, 2);
    co_await engine::wait(0.9f);
    if (auto* overlays = on<HurtOverlays>(gameController)) overlays->playerHit();
    co_await engine::wait(4);
    fadeBlack(1, 0.5f);
    co_await engine::wait(2);
    // The half-second fade ended 1.5 seconds ago, so the loss of the player object and the change
    // of camera happen behind full black.
    requestAd();
    setActive(player, false);
    setActive(cam1, false);
    setActive(cam2, true);
    co_await engine::wait(1);
    fadeBlack(0, 3.5f);
    co_await engine::wait(3.2f);
    // Together with the wait above this makes 7.3 seconds, so the second camera's view stays clear
    // for 3.8 seconds after the 3.5-second fade.
    co_await engine::wait(4.1f);
    setActive(hexlaOverPlayer, true);
    // This sets the clip's speed and does not play it; the object that shows her has been switched
    // on just before.
    Clips(hexlaOverPlayerAnim.get()).setSpeed("HexlaEnd", 3);
    co_await engine::wait(0.7f);
    fadeBlack(1, 0.2f);
    co_await engine::wait(3);
    setActive(gameOverText, true);
    co_await engine::wait(4);
    showAd("interstitial in gameOver show EndScene");
    fadeGameOverImage();
    co_await engine::wait(3);
    backToMenu(world(), gameController.get());
}

engine::Routine GameOverCutscenes::startEndScene2() {
    log("startEndScene2");
    removeKnockedOutBody(world());
    endSceneRunning2 = true;
    setActive(playerInBed, false);
    setActive(bloodscreenEnd, true);
    setActive(BGnoiceHolder, false);
    setActive(endScene2, true);
    setActive(cellarDoor, false);
    setActive(hexla, false);
    setActive(musicHolder, false);
    setActive(musicHolderNM, false);
    fadeBlack(0, 6);
    requestAd();
    co_await engine::wait(9.5f);
    Clips(hexlaAnimHolder.get()).crossFade("HexlaLooking");
    co_await engine::wait(2.1f);
    // The sound and both clips start in the same step, and the cut to black follows 0.9 seconds
    // later.
    setActive(giljoSoundHolder, true);
    Clips(giljoAnimHolder.get()).play("giljotinOn");
    Clips(hexlaAnimHolder.get()).crossFade("HexlaPullGiljotin");
    co_await engine::wait(0.9f);
    fadeBlack(1, 0.1f);
    co_await engine::wait(3);
    setActive(gameOverText, true);
    co_await engine::wait(4);
    showAd("interstitial in gameOver EndScene 2");
    fadeGameOverImage();
    co_await engine::wait(3);
    backToMenu(world(), gameController.get());
}

// The longest routine, at 30.5 seconds, with the ad shown after 27.5.
engine::Routine GameOverCutscenes::startEndScene3() {
    log("startEndScene3");
    // The car goes back to its start position before its clips are played; its rotation is left as
    // it is.
    if (auto* car = Car.get()) {
        car->setActive(false);
        if (auto* at = CarStartPos.get()) car->transform().setPosition(at->position());
        car->setActive(true);
    }
    removeKnockedOutBody(world());
    endSceneRunning3 = true;
    setActive(playerInBed, false);
    setActive(bloodscreenEnd, true);
    setActive(PlayerendScene3, true);
    setActive(cellarDoor, false);
    setActive(hexla, false);
    setActive(musicHolder, false);
    setActive(musicHolderNM, false);
    setActive(carSensors, false);
    // The lookup by name decides whether the line runs, while the object acted on comes from the
    // field. The bonnet line below works the same way.
    if (world().find("CarBumper")) setActive(carBumper, false);
    if (world().find("MotorhuvCar")) Clips(Motorhuv.get()).play("motorhuvClose");
    requestAd();
    setActive(carEngineStart, true);
    setActive(carEngineSound, true);
    fadeBlack(0, 6);
    co_await engine::wait(7.5f);
    setActive(hexlaInCar, true);
    co_await engine::wait(7);
    Clips(Car.get()).play("CarReverse");
    setActive(carReverseSound, true);
    co_await engine::wait(5);
    // The forward sound leads its clip by 0.3 seconds, and black falls 0.7 seconds into the clip.
    // The crash is therefore heard over black instead of being shown.
    setActive(carForwardSound, true);
    co_await engine::wait(0.3f);
    Clips(Car.get()).play("CarForward");
    co_await engine::wait(0.7f);
    fadeBlack(1, 0.1f);
    setActive(carCrashSound, true);
    co_await engine::wait(3);
    setActive(hexlaLaughSound, true);
    setActive(gameOverText, true);
    co_await engine::wait(4);
    showAd("interstitial in gameOver EndScene3");
    fadeGameOverImage();
    co_await engine::wait(3);
    backToMenu(world(), gameController.get());
}

// There are no waits, so this is a plain method. It sets no running flag, asks for no ad and does
// not go to the menu.
void GameOverCutscenes::startEndScene4() {
    log("startEndScene4");
    removeKnockedOutBody(world());
    setActive(musicHolder, false);
    setActive(musicHolderNM, false);
    setActive(GameOverScene4, true);
    fadeBlack(0, 6);
}

// Leaves the black screen and the set pieces alone; the ad comes four seconds after its request
// and the menu after seven.
engine::Routine GameOverCutscenes::gameOverNoHexla() {
    log("gameOverNoHexla");
    requestAd();
    setActive(gameOverText, true);
    co_await engine::wait(4);
    showAd("GameOverNoHexla");
    fadeGameOverImage();
    co_await engine::wait(3);
    log("here shoulda ppear interstitial");
    backToMenu(world(), gameController.get());
}

void GameOverCutscenes::describe(engine::ClassInfo<GameOverCutscenes>& c) {
    // Optional: what is found at start, what nothing reads, and the set pieces the house may lack.
    FIELD(c, blackScreenTexture);
    // This scene key has no member behind it, so it is declared by name alone.
    c.sceneKey("fadeBlackSpeed");
    FIELD(c, cam1);
    FIELD(c, cam2);
    FIELD(c, endScene2);
    FIELD(c, PlayerendScene3);
    FIELD(c, GameOverScene4);
    FIELD(c, player);
    FIELD(c, hexla);
    FIELD(c, hexlaOverPlayer);
    // Clip names listed with plays() repeat the strings used in the routines above and have to
    // change together with them.
    FIELD(c, hexlaOverPlayerAnim).plays({"HexlaEnd"});
    FIELD(c, HexlaEndPos);
    FIELD(c, cellarDoor).optional();
    FIELD(c, gameController);
    FIELD(c, bloodscreenEnd);
    FIELD(c, gameOverText);
    FIELD(c, gameOverTexture);
    FIELD(c, endscene1);
    FIELD(c, musicHolder);
    FIELD(c, musicHolderNM);
    FIELD(c, BGnoiceHolder);
    FIELD(c, carEngineSound);
    FIELD(c, carEngineStart);
    FIELD(c, carCrashSound);
    FIELD(c, hexlaLaughSound);
    FIELD(c, playerInBed);
    FIELD(c, endSceneRunning);
    FIELD(c, endSceneRunning2);
    FIELD(c, endSceneRunning3);
    FIELD(c, giljoAnimHolder).plays({"giljotinOn"});
    FIELD(c, giljoSoundHolder);
    FIELD(c, hexlaAnimHolder).plays({"HexlaLooking", "HexlaPullGiljotin"});
    FIELD(c, hexlaInCar);
    FIELD(c, Motorhuv);
    FIELD(c, Car).plays({"CarReverse", "CarForward"});
    FIELD(c, carReverseSound);
    FIELD(c, carForwardSound);
    FIELD(c, carSensors).optional();
    FIELD(c, carBumper).optional();
    FIELD(c, CarStartPos);
    METHOD(c, startEndScene);
    METHOD(c, startEndScene2);
    METHOD(c, startEndScene3);
    METHOD(c, startEndScene4);
    METHOD(c, gameOverNoHexla);
}

}  // namespace game
