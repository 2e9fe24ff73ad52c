/*
 * Three request flags drive one volume: `gameStart` for the opening rise, `soundHigh` and
 * `soundLow` for the zones. update() moves the volume a step per frame and clears a flag when its
 * limit, 0.4 or 0.15, is reached.
 */
#include "game/music/FadeNightSound.h"

#include "engine/scene/registry.h"
#include "game/common/fader.h"

namespace game {

void FadeNightSound::start() {
    source.bind(&gameObject());
    gameStart = true;
}

void FadeNightSound::update(float dt) {
    const Source& o = source;
    if (soundHigh && o.volume() < 0.4f && fader::move(o, 0.4f, dt) > 0.4f) {
        fader::set(o, 0.4f);
        soundHigh = false;
    }
    if (soundLow) {
        if (o.volume() <= 0.4f && fader::move(o, -0.4f, dt) < 0.15f) {
            fader::set(o, 0.15f);
            soundLow = false;
        }
        // Still sinking, so a pending rise is dropped. With both flags set at 0.4, the volume
        // steps down and `soundHigh` is cleared here.
        if (soundLow) soundHigh = false;
    }
    if (soundHigh) soundLow = false;
    if (gameStart && fader::move(o, 0.05f, dt) >= 0.4f) {
        fader::set(o, 0.4f);
        gameStart = false;
    }
}

void FadeNightSound::stopAudio() { source.stop(); }

void FadeNightSound::describe(engine::ClassInfo<FadeNightSound>& c) {
    c.sceneKey("nightSound");
    FIELD(c, volume);
    FIELD(c, fading);
    FIELD(c, soundLow);
    FIELD(c, soundHigh);
    FIELD(c, gameStart);
    METHOD(c, fadeUp);
    METHOD(c, fadeDown);
    METHOD(c, stopAudio);
}

}  // namespace game
