/*
 * Starts its source at once and changes the volume only when called.
 */
#include "game/music/PlayMusic.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/common/fader.h"

namespace game {

void PlayMusic::start() {
    source.bind(&gameObject());
    source.play();
}
// One call moves the volume by a single frame's share, so a full fade needs a call on every frame.
void PlayMusic::fadeDown() { fader::move(source, -0.2f, world().time().deltaTime); }
void PlayMusic::fadeUp() { fader::move(source, 0.2f, world().time().deltaTime); }
void PlayMusic::stopAudio() { source.stop(); }

void PlayMusic::describe(engine::ClassInfo<PlayMusic>& c) {
    FIELD(c, screenSound);
    FIELD(c, volume);
    FIELD(c, fading);
    METHOD(c, fadeDown);
    METHOD(c, fadeUp);
    METHOD(c, stopAudio);
}

}  // namespace game
