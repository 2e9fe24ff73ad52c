/*
 * Fades one sound source by two flags polled in update, and plays the menu click on the same
 * source.
 */
#include "game/music/BackgroundLoop.h"

#include "engine/scene/registry.h"
#include "game/common/fader.h"

namespace game {

void BackgroundLoop::start() { source.bind(&gameObject()); }

void BackgroundLoop::update(float dt) {
    const Source& o = source;
    // The step may pass the limit, so the level is then set back to exactly kLevel.
    if (fadeUp && fader::move(o, 0.3f, dt) > kLevel) {
        fader::set(o, kLevel);
        fadeUp = false;
    }
    if (fadeDown && fader::move(o, -0.3f, dt) == 0) {
        fadeDown = false;
        fader::set(o, 0);
    }
    // If both flags are still set, fading up wins.
    if (fadeUp)
        fadeDown = false;
    else if (fadeDown)
        fadeUp = false;
}

void BackgroundLoop::buttonClick() { source.playOneShot(knappLjud); }

void BackgroundLoop::describe(engine::ClassInfo<BackgroundLoop>& c) {
    FIELD(c, fadeUp);
    FIELD(c, fadeDown);
    FIELD(c, knappLjud);
    METHOD(c, buttonClick);
}

}  // namespace game
