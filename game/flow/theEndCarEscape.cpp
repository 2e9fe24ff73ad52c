/*
 * Plays the closing sequence as one routine from start: it tells the hunt music that Hexla is
 * dead, shows the end text after time seconds, and returns to the menu time2 seconds later.
 */
#include "game/flow/theEndCarEscape.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/parts.h"
#include "game/enemies/fadeUpDownHexlaHunt.h"
#include "game/flow/playerDead.h"
#include "game/shell/settings_keys.h"

namespace game {

void theEndCarEscape::start() { startRoutine(theEnd()); }

engine::Routine theEndCarEscape::theEnd() {
    if (fadeUpDownHexlaHunt* hunt = HexlaHuntMusicHolder.get()) hunt->hexlaDead = true;
    co_await engine::wait(time);
    setActive(theEndText, true);
    co_await engine::wait(time2);
    backToMenu(world(), GameController.get());
    // Stored settings outlast the scene, so the value is cleared to keep it out of a later game.
    world().settings().setInt(keys::teddyInPlace, 0);
}

void theEndCarEscape::describe(engine::ClassInfo<theEndCarEscape>& c) {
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
