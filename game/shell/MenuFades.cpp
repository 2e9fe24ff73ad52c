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
        if (t >= limit) co_return;
        if (auto* i = img.get()) i->setAlpha(from + (to - from) * t);
    }
}

// ---------------------------------------------------------------- fadeText

void fadeText::setOwnSprite(const SpriteRef& s) {
    if (auto* i = gameObject().getComponent<engine::Image>()) i->sprite = s;
}

void fadeText::showButtons() {
    setActive(helpButton, true);
    setActive(quitButton, true);
    setActive(moreGamesButton, true);
}

engine::Routine fadeText::fadeIn() {
    co_await engine::waitFor(startRoutine(fadeImage(text, 0, 1, fadeTextSpeed, 0.5f)));
    buttonReady = true;
    setOwnSprite(buttonEffect);
    showButtons();
    co_await engine::wait(0.05f);
    setOwnSprite(playButton);
}

engine::Routine fadeText::StartFade() {
    co_await engine::waitFor(startRoutine(fadeImage(text, 0, 1, fadeTextSpeed, 0.5f)));
    buttonReady = true;
    showButtons();
    co_await engine::wait(0.1f);
}

void fadeText::start() { startRoutine(fadeIn()); }

void fadeText::update(float) {
    if (!scriptReady) return;
    scriptReady = false;
    startRoutine(StartFade());
}

void fadeText::describe(engine::ClassInfo<fadeText>& c) {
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

engine::Routine fadeText1::fadeOut() {
    co_await engine::wait(2.0f);
    co_await engine::waitFor(startRoutine(fadeImage(text, 1, 0, fadeTextSpeed, 1.0f)));
}

void fadeText1::start() { startRoutine(fadeOut()); }

void fadeText1::describe(engine::ClassInfo<fadeText1>& c) {
    FIELD(c, text);
    FIELD(c, fadeTextSpeed);
}

void checkIfEnabled::update(float) {
    if (!activeSelf(Menu)) return;
    if (auto* f = playButton.get()) f->scriptReady = true;
}

void checkIfEnabled::describe(engine::ClassInfo<checkIfEnabled>& c) {
    FIELD(c, Menu);
    FIELD(c, playButton);
}

// ---------------------------------------------------------------- movHead

void movHead::show(const SpriteRef& s) {
    if (auto* i = head.get()) i->sprite = s;
}

engine::Routine movHead::firstFlips() {
    show(headR);
    co_await engine::wait(10.0f);
    show(headL);
    co_await engine::wait(10.0f);
    show(headR);
    headMove = true;
}

engine::Routine movHead::moveHead() {
    co_await engine::wait(10.0f);
    show(headL);
    co_await engine::wait(10.0f);
    show(headR);
    headMove = true;
}

void movHead::start() { startRoutine(firstFlips()); }

void movHead::update(float) {
    if (!headMove) return;
    headMove = false;
    startRoutine(moveHead());
}

void movHead::describe(engine::ClassInfo<movHead>& c) {
    FIELD(c, headR);
    FIELD(c, headL);
    FIELD(c, head);
    FIELD(c, headMove);
}

}  // namespace game
