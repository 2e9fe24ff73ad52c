/*
 * Fades the object's music out while momHunting is set and back in afterwards; stopFade marks that
 * the fade out has finished and the fade in is still due. At 0.2 per second, climbing from 0 to
 * 0.3 takes about 1.5 s.
 */
#include "game/house/fadeMusic.h"

#include "engine/scene/registry.h"
#include "game/enemies/fader.h"

namespace game {

void fadeMusic::update(float dt) {
    engine::GameObject& o = gameObject();
    // musicOn remembers the last command, so play and stop are issued once per change of
    // playMusic. Changes made further down take effect in the next update.
    if (playMusic && !musicOn) {
        musicOn = true;
        io::audioPlay(&o);
    } else if (!playMusic && musicOn) {
        musicOn = false;
        io::audioStop(&o);
    }
    if (momHunting && !stopFade && fader::move(o, -0.2f, dt) <= 0) {
        stopFade = true;
        fader::set(o, 0);
        playMusic = false;
    }
    if (!momHunting && stopFade) {
        playMusic = true;
        if (fader::move(o, 0.2f, dt) > 0.3f) {
            fader::set(o, 0.3f);
            stopFade = false;
        }
    }
}

void fadeMusic::describe(engine::ClassInfo<fadeMusic>& c) {
    FIELD(c, Music);
    FIELD(c, BookMusic);
    FIELD(c, volume);
    FIELD(c, fading);
    FIELD(c, playMusic);
    FIELD(c, musicOn);
    FIELD(c, momHunting);
    FIELD(c, stopFade);
}

}  // namespace game
