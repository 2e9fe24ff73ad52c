/*
 * Binds the audio source, waits 7 s in a routine, then raises the volume by 0.2 per second from
 * update; startFade is the link between the two.
 */
#include "game/house/fadecrickers.h"

#include "engine/scene/registry.h"
#include "game/common/fader.h"

namespace game {

void fadecrickers::start() {
    source.bind(&gameObject());
    startRoutine(startTimer());
}

engine::Routine fadecrickers::startTimer() {
    co_await engine::wait(7.0f);
    startFade = true;
}

void fadecrickers::update(float dt) {
    if (startFade) fader::move(source, 0.2f, dt);
}

void fadecrickers::describe(engine::ClassInfo<fadecrickers>& c) {
    FIELD(c, volume);
    FIELD(c, startFade);
}

}  // namespace game
