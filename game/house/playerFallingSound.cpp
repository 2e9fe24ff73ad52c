#include "game/house/playerFallingSound.h"

#include "engine/scene/registry.h"

namespace game {

void playerFallingSound::playerFalling() {
    if (soundPlaying) return;
    bridge::audioSetClip(&gameObject(), fallWindSound);
    bridge::audioPlay(&gameObject());
    soundPlaying = true;
    fadingSound = true;
}

void playerFallingSound::update(float dt) {
    engine::GameObject* o = &gameObject();
    if (!soundPlaying) {
        bridge::audioSetVolume(o, bridge::audioVolume(o) - 2.0f * dt);
    } else if (fadingSound) {
        bridge::audioSetVolume(o, bridge::audioVolume(o) + 2.2f * dt);
        if (bridge::audioVolume(o) >= 1.0f) fadingSound = false;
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
