/*
 * Lets the fader raise and lower the music until `playerCaught` is set, then fades it to silence
 * and resets the flags for the next round.
 */
#include "game/music/TeddyMusic.h"

#include "engine/scene/registry.h"
#include "game/common/fader.h"

namespace game {

void TeddyMusic::start() { source.bind(&gameObject()); }

void TeddyMusic::update(float dt) {
    const Source& o = source;
    if (!playerCaught) {
        fader::riseOrFall(o, startFade, musicOn, startMusic, 0.7f, dt);
        return;
    }
    musicOn = false;
    startMusic = false;
    // The test is for exactly 0, so it relies on the fader stopping there and not stepping below.
    if (fader::move(o, -0.05f, dt) == 0) {
        startFade = false;
        fader::set(o, 0);
        o.stop();
        playerCaught = false;
    }
}

void TeddyMusic::describe(engine::ClassInfo<TeddyMusic>& c) {
    FIELD(c, playerCaught);
    FIELD(c, startFade);
    FIELD(c, musicOn);
    FIELD(c, startMusic);
    FIELD(c, stopMusic);
    FIELD(c, volume);
}

}  // namespace game
