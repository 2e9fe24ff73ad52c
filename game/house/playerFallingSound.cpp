/*
 * Runs a falling sound whose volume is driven by update: up by 2.2 per second after playerFalling,
 * which from 0 to 1 takes about 0.45 s, and down by 2 per second while soundPlaying is false.
 */
#include "game/house/playerFallingSound.h"

#include "engine/scene/registry.h"

namespace game {

void playerFallingSound::start() { source.bind(&gameObject()); }

void playerFallingSound::playerFalling() {
    // Repeated calls during one fall must not restart the clip.
    if (soundPlaying) return;
    source.setClip(fallWindSound);
    source.play();
    soundPlaying = true;
    fadingSound = true;
}

void playerFallingSound::update(float dt) {
    if (!soundPlaying) {
        source.setVolume(source.volume() - 2.0f * dt);
    } else if (fadingSound) {
        source.setVolume(source.volume() + 2.2f * dt);
        if (source.volume() >= 1.0f) fadingSound = false;
    }
}

void playerFallingSound::describe(engine::ClassInfo<playerFallingSound>& c) {
    FIELD(c, fallWindSound);
    FIELD(c, soundPlaying);
    FIELD(c, fadingSound);
    METHOD(c, playerFalling);
    METHOD(c, playerFallingNot);
}

}  // namespace game
