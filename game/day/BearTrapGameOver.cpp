/*
 * Plays a fixed, timed cut-scene as one routine started with the component, and ends by going back
 * to the menu. The waits alone set the timing, so changing one shifts all that follows.
 */
#include "game/day/BearTrapGameOver.h"

#include "engine/audio/audio.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/services/settings.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/day/EndOfDay.h"
#include "game/shell/AdsManager.h"
#include "game/shell/MenuReturn.h"

namespace game {

void BearTrapGameOver::start() { startRoutine(play()); }

// Counted from the start, the steps after the waits fall at 15, 25.5, 28, 32 and 35 s.
engine::Routine BearTrapGameOver::play() {
    if (auto* bedCam = world().find("PlayerCamInBed"))
        if (auto* l = bedCam->getComponent<engine::AudioListener>()) l->setEnabled(false);
    // Only the stored value 1 picks BeartrapNM; any other value picks Beartrap.
    setActive(world().settings().getInt(keys::NightMareOnOff) == 1 ? BeartrapNM : Beartrap, true);
    adsManager = AdsManager::find(world());
    Clips(Hexla.get()).crossFade("HexlaPush");
    co_await engine::wait(15);
    // Requested 17 s before it is shown (10.5 + 2.5 + 4), which leaves time for loading. The
    // reference is tested again at each use, since the manager could go away during the waits.
    if (auto* hub = adsManager.get()) hub->RequestInterstitial();
    engine::playClipAtPoint(world(), HexlaSound, transform().position());
    co_await engine::wait(10.5f);
    engine::playClipAtPoint(world(), smack, transform().position());
    co_await engine::wait(2.5f);
    fadeAlpha(blackScreenTexture, 1, 0.02f);
    setActive(gameOverText, true);
    setActive(vindSound, false);
    engine::playClipAtPoint(world(), playerLand, transform().position());
    co_await engine::wait(4);
    if (auto* hub = adsManager.get()) {
        hub->ShowInterstitial();
        log("GameOver Scene4");
    }
    fadeAlpha(gameOverTexture, 0, 2.2f);
    // Outlasts the 2.2 s fade above by 0.8 s, so the fade is over before the menu loads.
    co_await engine::wait(3);
    backToMenu(world(), gameController.get());
}

void BearTrapGameOver::describe(engine::ClassInfo<BearTrapGameOver>& c) {
    FIELD(c, gameController);
    FIELD(c, Hexla).plays({"HexlaPush"});
    FIELD(c, vindSound);
    FIELD(c, smack);
    FIELD(c, HexlaSound);
    FIELD(c, playerLand);
    FIELD(c, blackScreenTexture);
    FIELD(c, gameOverText);
    FIELD(c, gameOverTexture);
    FIELD(c, Beartrap);
    FIELD(c, BeartrapNM);
}

}  // namespace game
