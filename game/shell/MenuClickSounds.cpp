/*
 * Plays menu sounds on behalf of the buttons that refer to it. The holder's position is read at
 * each call, so moving the holder affects the next sound only.
 */
#include "game/shell/MenuClickSounds.h"

#include "engine/audio/audio.h"
#include "engine/core/transform.h"

namespace game {

void MenuClickSounds::clickButton() { engine::playClipAtPoint(world(), buttonclick, transform().position()); }

void MenuClickSounds::beartrap() { engine::playClipAtPoint(world(), bearTrap, transform().position()); }

void MenuClickSounds::describe(engine::ClassInfo<MenuClickSounds>& c) {
    FIELD(c, buttonclick);
    FIELD(c, bearTrap);
    METHOD(c, clickButton);
    METHOD(c, beartrap);
}

}  // namespace game
