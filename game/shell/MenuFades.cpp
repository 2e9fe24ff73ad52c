/*
 * Drives the menu's timed pictures with routines. MenuFade supplies the fade, and the derived
 * classes start it and wait for its end before going on. Where an action must start from update, a
 * flag asks for it and update clears the flag before starting the routine: PlayButtonReady raises
 * scriptReady on the play button, and MenuHeadTurn raises its own headMove.
 */
#include "game/shell/MenuFades.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

engine::Routine MenuFade::fadeImage(engine::Ref<engine::Image> img, float from, float to, float speed, float limit) {
    float t = 0;
    if (auto* i = img.get()) i->setAlpha(from + (to - from) * t);
    for (;;) {
        co_await engine::nextFrame();
        t += world().time().deltaTime * speed;
        // At speed 1, limit 0.5 and frames of 0.125 s, a fade from 0 to 1 sets 0, 0.125, 0.25 and
        // 0.375, then ends when t reaches 0.5.
        if (t >= limit) co_return;
        if (auto* i = img.get()) i->setAlpha(from + (to - from) * t);
    }
}

// ---------------------------------------------------------------- fadeText

void PlayButtonFade::setOwnSprite(const SpriteRef& s) {
    if (auto* i = gameObject().getComponent<engine::Image>()) i->sprite = s;
}

void PlayButtonFade::showButtons() {
    setActive(helpButton, true);
    setActive(quitButton, true);
    setActive(moreGamesButton, true);
}

engine::Routine PlayButtonFade::fadeIn() {
    // Waiting on the started routine holds back the buttons until the fade has ended.
    co_await engine::waitFor(startRoutine(fadeImage(text, 0, 1, fadeTextSpeed, 0.5f)));
    buttonReady = true;
    // The effect sprite shows for 0.05 s as a flash before the normal one returns.
    setOwnSprite(buttonEffect);
    showButtons();
    co_await engine::wait(0.05f);
    setOwnSprite(playButton);
}

// The fade on request: it starts again from opacity 0 and shows the buttons, but leaves the sprite
// alone.
engine::Routine PlayButtonFade::StartFade() {
    co_await engine::waitFor(startRoutine(fadeImage(text, 0, 1, fadeTextSpeed, 0.5f)));
    buttonReady = true;
    showButtons();
    co_await engine::wait(0.1f);
}

void PlayButtonFade::start() { startRoutine(fadeIn()); }

void PlayButtonFade::update(float) {
    if (!scriptReady) return;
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

// ---------------------------------------------------------------- fadeText1, checkIfEnabled

engine::Routine TextFadeOut::fadeOut() {
    co_await engine::wait(2.0f);
    // The image keeps its own opacity for the first 2 s. The last value set stays above 0, since
    // the fade ends without writing its end value.
    co_await engine::waitFor(startRoutine(fadeImage(text, 1, 0, fadeTextSpeed, 1.0f)));
}

void TextFadeOut::start() { startRoutine(fadeOut()); }

void TextFadeOut::describe(engine::ClassInfo<TextFadeOut>& c) {
    FIELD(c, text);
    FIELD(c, fadeTextSpeed);
}

void PlayButtonReady::update(float) {
    if (!activeSelf(Menu)) return;
    if (auto* f = playButton.get()) f->scriptReady = true;
}

void PlayButtonReady::describe(engine::ClassInfo<PlayButtonReady>& c) {
    FIELD(c, Menu);
    FIELD(c, playButton);
}

// ---------------------------------------------------------------- movHead

void MenuHeadTurn::show(const SpriteRef& s) {
    if (auto* i = head.get()) i->sprite = s;
}

engine::Routine MenuHeadTurn::firstFlips() {
    show(headR);
    co_await engine::wait(10.0f);
    show(headL);
    co_await engine::wait(10.0f);
    show(headR);
    // Hands over to update, which starts moveHead for the following turns.
    headMove = true;
}

// Waits first because headR is already showing. Together with firstFlips this gives right at 0 s,
// left at 10, right at 20, left at 30, and so on.
engine::Routine MenuHeadTurn::moveHead() {
    co_await engine::wait(10.0f);
    show(headL);
    co_await engine::wait(10.0f);
    show(headR);
    headMove = true;
}

void MenuHeadTurn::start() { startRoutine(firstFlips()); }

void MenuHeadTurn::update(float) {
    if (!headMove) return;
    // Cleared first, so no second cycle starts until moveHead raises it at its end.
    headMove = false;
    startRoutine(moveHead());
}

void MenuHeadTurn::describe(engine::ClassInfo<MenuHeadTurn>& c) {
    FIELD(c, headR);
    FIELD(c, headL);
    FIELD(c, head);
    FIELD(c, headMove);
}

}  // namespace game
