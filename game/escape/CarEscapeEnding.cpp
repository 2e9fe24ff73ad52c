/*
 * Runs the escape ending as one timed routine from start: hunt music flag, wait, caption, wait,
 * menu.
 */
#include "game/escape/CarEscapeEnding.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/day/GameOverCutscenes.h"
#include "game/music/NightmareHuntMusic.h"

namespace game {

void CarEscapeEnding::start() { startRoutine(theEnd()); }

engine::Routine CarEscapeEnding::theEnd() {
    // The holder is optional; without it the ending runs on unchanged.
    if (NightmareHuntMusic* hunt = HexlaHuntMusicHolder.get()) hunt->hexlaDead = true;
    co_await engine::wait(time);
    setActive(theEndText, true);
    // The waits add up: with time 5 and time2 3, the menu call comes 8 seconds after the start.
    co_await engine::wait(time2);
    backToMenu(world(), GameController.get());
    // Follows the menu call with no wait between, so it runs in the same step.
    world().settings().setInt(keys::teddyInPlace, 0);
}

void CarEscapeEnding::describe(engine::ClassInfo<CarEscapeEnding>& c) {
    FIELD(c, GameController);
    FIELD(c, theEndText);
    FIELD(c, theEndTexture).optional();  // nothing of the ending reads it
    FIELD(c, fadeTextSpeed);
    FIELD(c, time);
    FIELD(c, time2);
    FIELD(c, HexlaHuntMusicHolder).optional();
    METHOD(c, theEnd);
}

}  // namespace game
