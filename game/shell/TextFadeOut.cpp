/*
 * Waits 2 s, then runs the fade that the base class provides and waits for it to end; start()
 * launches the routine.
 */
#include "game/shell/TextFadeOut.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/shell/MenuFade.h"

namespace game {

engine::Routine TextFadeOut::fadeOut() {
    co_await engine::wait(2.0f);
    co_await engine::waitFor(startRoutine(fadeImage(text, 1, 0, fadeTextSpeed, 1.0f)));
}

void TextFadeOut::start() { startRoutine(fadeOut()); }

void TextFadeOut::describe(engine::ClassInfo<TextFadeOut>& c) {
    FIELD(c, text);
    FIELD(c, fadeTextSpeed);
}

}  // namespace game
