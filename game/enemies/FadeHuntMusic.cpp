/*
 * Switches and fades the hunt music on its own object while telling the house music when a hunt is
 * on. The clip setters only choose what is played; starting and stopping happen in update, driven
 * by the momHunt flag. From there playMusic records what is wanted, musicOn what has been asked of
 * the audio source, and stopFade which of the two fades may run.
 */
#include "game/enemies/FadeHuntMusic.h"

#include "engine/scene/registry.h"
#include "game/enemies/fader.h"
#include "game/house/fadeMusic.h"

namespace game {

void FadeHuntMusic::start() { io::audioSetClip(&gameObject(), huntingMusic); }

void FadeHuntMusic::setHouseMusicDucked(bool on) {
    engine::GameObject* h = musicHolder.get();
    if (auto* m = h ? h->getComponent<fadeMusic>() : nullptr) m->momHunting = on;
}

void FadeHuntMusic::update(float dt) {
    engine::GameObject& o = gameObject();
    // Comparing the two flags makes play and stop fire once per change rather than every frame.
    // Because this runs before the fades, a change to playMusic takes effect on the next update.
    if (playMusic && !musicOn) {
        musicOn = true;
        io::audioPlay(&o);
    } else if (!playMusic && musicOn) {
        musicOn = false;
        io::audioStop(&o);
    }
    if (momHunt && !stopFade) {
        playMusic = true;
        setHouseMusicDucked(true);
        if (fader::move(o, 0.3f, dt) > 0.5f) {
            fader::set(o, 0.5f);
            stopFade = true;
        }
    }
    // stopFade is set only once the rise has passed 0.5, so this fade begins from a finished rise.
    if (!momHunt && stopFade) {
        setHouseMusicDucked(false);
        if (fader::move(o, -0.1f, dt) <= 0) {
            stopFade = false;
            fader::set(o, 0);
            playMusic = false;
        }
    }
}

void FadeHuntMusic::fightOriska() { io::audioSetClip(&gameObject(), fightOriskaMusic); }
void FadeHuntMusic::NotfightOriska() { io::audioSetClip(&gameObject(), huntingMusic); }
void FadeHuntMusic::headHuntStarts() { io::audioSetClip(&gameObject(), headHuntMusic); }
void FadeHuntMusic::bookMusicStarts() {
    io::audioSetClip(&gameObject(), bookMusic);
    io::audioSetLoop(&gameObject(), false);
}

void FadeHuntMusic::describe(engine::ClassInfo<FadeHuntMusic>& c) {
    FIELD(c, huntingMusic);
    FIELD(c, fightOriskaMusic);
    FIELD(c, headHuntMusic);
    FIELD(c, bookMusic);
    FIELD(c, volume);
    FIELD(c, fading);
    FIELD(c, playMusic);
    FIELD(c, musicOn);
    FIELD(c, momHunt);
    FIELD(c, stopFade);
    FIELD(c, musicHolder);
    METHOD(c, fightOriska);
    METHOD(c, NotfightOriska);
    METHOD(c, headHuntStarts);
    METHOD(c, bookMusicStarts);
}

}  // namespace game
