/*
 * Fades in the image held in `text` and, once the fade has run to its end, raises buttonReady and
 * turns on the help, quit and more games buttons. A fade begins either from start, which also
 * swaps the object's own sprite for a moment, or from update, which answers the scriptReady flag
 * that PlayButtonReady sets.
 */
#include "game/shell/PlayButtonFade.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/shell/MenuFade.h"

namespace game {

void PlayButtonFade::setOwnSprite(const SpriteRef& s) {
    if (auto* i = gameObject().getComponent<engine::Image>()) i->sprite = s;
}

void PlayButtonFade::showButtons() {
    setActive(helpButton, true);
    setActive(quitButton, true);
    setActive(moreGamesButton, true);
}

engine::Routine PlayButtonFade::fadeIn() {
    // Waiting on the nested routine holds back the lines below until the fade ends, so the other
    // buttons can't show early.
    co_await engine::waitFor(startRoutine(fadeImage(text, 0, 1, fadeTextSpeed, 0.5f)));
    buttonReady = true;
    setOwnSprite(buttonEffect);
    showButtons();
    co_await engine::wait(0.05f);
    setOwnSprite(playButton);
}

engine::Routine PlayButtonFade::StartFade() {
    co_await engine::waitFor(startRoutine(fadeImage(text, 0, 1, fadeTextSpeed, 0.5f)));
    buttonReady = true;
    showButtons();
    co_await engine::wait(0.1f);
}

void PlayButtonFade::start() { startRoutine(fadeIn()); }

void PlayButtonFade::update(float) {
    if (!scriptReady) return;
    // Cleared before the routine starts, so one raising of the flag gives one fade.
    scriptReady = false;
    startRoutine(StartFade());
}

void PlayButtonFade::describe(engine::ClassInfo<PlayButtonFade>& c) {
    FIELD(c, text);
    FIELD(c, fadeTextSpeed);
    FIELD(c, buttonReady);
    FIELD(c, ljudHolder).optional();
    FIELD(c, difficultyMenu).optional();
    FIELD(c, Menu).optional();
    FIELD(c, helpButton);
    FIELD(c, quitButton);
    FIELD(c, moreGamesButton);
    FIELD(c, buttonEffect);
    FIELD(c, playButton);
    FIELD(c, scriptReady);
}

}  // namespace game
