/*
 * Turns the `momHunt` flag into a fade of its own source and a duck of the house music. Each
 * update first brings the source in line with `playMusic`, then runs the fade, so a change the
 * fade makes to `playMusic` reaches the source one update later. `stopFade` tells which fade is
 * due: false allows the rise, true the fall.
 */
#include "game/music/FadeHuntMusic.h"

#include "engine/scene/registry.h"
#include "game/common/fader.h"
#include "game/music/HouseMusic.h"

namespace game {

void FadeHuntMusic::start() {
    source.bind(&gameObject());
    source.setClip(huntingMusic);
}

void FadeHuntMusic::setHouseMusicDucked(bool on) {
    if (HouseMusic* m = musicHolder.get()) m->momHunting = on;
}

void FadeHuntMusic::update(float dt) {
    const Source& o = source;
    if (playMusic && !musicOn) {
        musicOn = true;
        o.play();
    } else if (!playMusic && musicOn) {
        musicOn = false;
        o.stop();
    }
    if (momHunt && !stopFade) {
        playMusic = true;
        setHouseMusicDucked(true);
        // A step can overshoot, say to 0.52, so the volume is put back to exactly 0.5 before
        // `stopFade` closes this branch.
        if (fader::move(o, 0.3f, dt) > 0.5f) {
            fader::set(o, 0.5f);
            stopFade = true;
        }
    }
    // The house music is released when the fall begins, not when it ends, so the two overlap.
    if (!momHunt && stopFade) {
        setHouseMusicDucked(false);
        if (fader::move(o, -0.1f, dt) <= 0) {
            stopFade = false;
            fader::set(o, 0);
            playMusic = false;
        }
    }
}

void FadeHuntMusic::fightOriska() { Source(&gameObject()).setClip(fightOriskaMusic); }
void FadeHuntMusic::NotfightOriska() { Source(&gameObject()).setClip(huntingMusic); }
void FadeHuntMusic::headHuntStarts() { Source(&gameObject()).setClip(headHuntMusic); }
void FadeHuntMusic::bookMusicStarts() {
    Source own(&gameObject());
    own.setClip(bookMusic);
    // Looping goes off with the clip choice, so the book music plays through once.
    own.setLoop(false);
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
