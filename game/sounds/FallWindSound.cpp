/*
 * Steers one source's volume by two flags: playerFalling() starts the clip and sets both, update()
 * moves the volume, and playerFallingNot() clears soundPlaying to begin the fade.
 */
#include "game/sounds/FallWindSound.h"

#include "engine/scene/registry.h"

namespace game {

void FallWindSound::start() { source.bind(&gameObject()); }

void FallWindSound::playerFalling() {
    // Repeated calls during one fall must not restart the clip.
    if (soundPlaying) return;
    source.setClip(fallWindSound);
    source.play();
    soundPlaying = true;
    fadingSound = true;
}

void FallWindSound::update(float dt) {
    if (!soundPlaying) {
        source.setVolume(source.volume() - 2.0f * dt);
    } else if (fadingSound) {
        // From 0 to 1 takes about 0.45 s at this rate; fading out takes 0.5 s.
        source.setVolume(source.volume() + 2.2f * dt);
        if (source.volume() >= 1.0f) fadingSound = false;
    }
}

void FallWindSound::describe(engine::ClassInfo<FallWindSound>& c) {
    FIELD(c, fallWindSound);
    FIELD(c, soundPlaying);
    FIELD(c, fadingSound);
    METHOD(c, playerFalling);
    METHOD(c, playerFallingNot);
}

}  // namespace game
