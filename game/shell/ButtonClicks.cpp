/*
 * Plays one of two clips at the position of its own transform; each method is registered by name
 * along with the clip field it plays.
 */
#include "game/shell/ButtonClicks.h"

#include "engine/audio/audio.h"
#include "engine/core/transform.h"

namespace game {

void ButtonClicks::clickButton() { engine::playClipAtPoint(world(), buttonclick, transform().position()); }

void ButtonClicks::beartrap() { engine::playClipAtPoint(world(), bearTrap, transform().position()); }

void ButtonClicks::describe(engine::ClassInfo<ButtonClicks>& c) {
    FIELD(c, buttonclick);
    FIELD(c, bearTrap);
    METHOD(c, clickButton);
    METHOD(c, beartrap);
}

}  // namespace game
