/*
 * Starts the object's audio at start and lets others fade or stop it. Each fade call passes a
 * signed rate of 0.2 with only the current frame's delta time, so one call covers one frame's
 * step.
 */
#include "game/house/PlayMusic.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/enemies/fader.h"

namespace game {

void PlayMusic::start() { io::audioPlay(&gameObject()); }
void PlayMusic::fadeDown() { fader::move(gameObject(), -0.2f, world().time().deltaTime); }
void PlayMusic::fadeUp() { fader::move(gameObject(), 0.2f, world().time().deltaTime); }
void PlayMusic::stopAudio() { io::audioStop(&gameObject()); }

void PlayMusic::describe(engine::ClassInfo<PlayMusic>& c) {
    FIELD(c, screenSound);
    FIELD(c, volume);
    FIELD(c, fading);
    METHOD(c, fadeDown);
    METHOD(c, fadeUp);
    METHOD(c, stopAudio);
}

}  // namespace game
