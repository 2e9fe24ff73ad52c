/*
 * Plays, ducks and restores the house music from flags set elsewhere, such as `momHunting`, which
 * FadeHuntMusic writes. `musicOn` holds the last order given to the source, so play and stop run
 * once per change.
 */
#include "game/music/HouseMusic.h"

#include "engine/scene/registry.h"
#include "game/common/fader.h"

namespace game {

void HouseMusic::start() { source.bind(&gameObject()); }

void HouseMusic::update(float dt) {
    const Source& o = source;
    if (playMusic && !musicOn) {
        musicOn = true;
        o.play();
    } else if (!playMusic && musicOn) {
        musicOn = false;
        o.stop();
    }
    if (momHunting && !stopFade && fader::move(o, -0.2f, dt) <= 0) {
        stopFade = true;
        fader::set(o, 0);
        playMusic = false;
    }
    // `stopFade` marks a finished duck, so the return runs only after one. Setting `playMusic`
    // here restarts the source on the next update, while the volume is still low.
    if (!momHunting && stopFade) {
        playMusic = true;
        if (fader::move(o, 0.2f, dt) > 0.3f) {
            fader::set(o, 0.3f);
            stopFade = false;
        }
    }
}

void HouseMusic::describe(engine::ClassInfo<HouseMusic>& c) {
    // Optional: what is found at start, what nothing reads, and the set pieces the house may lack.
    FIELD(c, Music).optional();
    FIELD(c, BookMusic).optional();
    FIELD(c, volume);
    FIELD(c, fading);
    FIELD(c, playMusic);
    FIELD(c, musicOn);
    FIELD(c, momHunting);
    FIELD(c, stopFade);
}

}  // namespace game
