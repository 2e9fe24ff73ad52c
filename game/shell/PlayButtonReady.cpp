/*
 * Polls the menu object and, while it is active, raises scriptReady, which PlayButtonFade::update
 * clears as it starts a fade.
 */
#include "game/shell/PlayButtonReady.h"

#include "engine/scene/registry.h"
#include "game/shell/PlayButtonFade.h"

namespace game {

void PlayButtonReady::update(float) {
    if (!activeSelf(Menu)) return;
    if (auto* f = playButton.get()) f->scriptReady = true;
}

void PlayButtonReady::describe(engine::ClassInfo<PlayButtonReady>& c) {
    FIELD(c, Menu);
    FIELD(c, playButton);
}

}  // namespace game
