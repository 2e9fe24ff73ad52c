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
    c.field("huntingMusic", &FadeHuntMusic::huntingMusic)
        .field("fightOriskaMusic", &FadeHuntMusic::fightOriskaMusic)
        .field("headHuntMusic", &FadeHuntMusic::headHuntMusic)
        .field("bookMusic", &FadeHuntMusic::bookMusic)
        .field("volume", &FadeHuntMusic::volume)
        .field("fading", &FadeHuntMusic::fading)
        .field("playMusic", &FadeHuntMusic::playMusic)
        .field("musicOn", &FadeHuntMusic::musicOn)
        .field("momHunt", &FadeHuntMusic::momHunt)
        .field("stopFade", &FadeHuntMusic::stopFade)
        .field("musicHolder", &FadeHuntMusic::musicHolder)
        .method("fightOriska", &FadeHuntMusic::fightOriska)
        .method("NotfightOriska", &FadeHuntMusic::NotfightOriska)
        .method("headHuntStarts", &FadeHuntMusic::headHuntStarts)
        .method("bookMusicStarts", &FadeHuntMusic::bookMusicStarts);
}

}  // namespace game
