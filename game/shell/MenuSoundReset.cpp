/*
 * Undoes what a pause may have left behind, since the pause menu stops time and pauses all sound,
 * and plays the menu's click through a source on its own game object.
 */
#include "game/shell/MenuSoundReset.h"

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void MenuSoundReset::start() {
    auto& w = world();
    w.setTimeScale(1);
    if (auto* audio = w.system<engine::Audio>()) {
        audio->setPaused(false);
        audio->setVolume(1);
    }
}

void MenuSoundReset::buttonClick() { Source(&gameObject()).playOneShot(knappLjud); }

void MenuSoundReset::describe(engine::ClassInfo<MenuSoundReset>& c) {
    FIELD(c, knappLjud);
    METHOD(c, buttonClick);
}

}  // namespace game
