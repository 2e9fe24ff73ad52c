/*
 * Waits in a routine started by start, then lets update raise the volume on each pass.
 */
#include "game/music/Crickets.h"

#include "engine/scene/registry.h"
#include "game/common/fader.h"

namespace game {

void Crickets::start() {
    source.bind(&gameObject());
    startRoutine(startTimer());
}

engine::Routine Crickets::startTimer() {
    co_await engine::wait(7.0f);
    startFade = true;
}

void Crickets::update(float dt) {
    // startFade is not cleared here, so stopping at the upper limit is left to fader::move.
    if (startFade) fader::move(source, 0.2f, dt);
}

void Crickets::describe(engine::ClassInfo<Crickets>& c) {
    FIELD(c, volume);
    FIELD(c, startFade);
}

}  // namespace game
