#include "game/house/fadecrickers.h"

#include "engine/scene/registry.h"
#include "game/enemies/fader.h"

namespace game {

void fadecrickers::start() { startRoutine(startTimer()); }

engine::Routine fadecrickers::startTimer() {
    co_await engine::wait(7.0f);
    startFade = true;
}

void fadecrickers::update(float dt) {
    if (startFade) fader::move(gameObject(), 0.2f, dt);
}

void fadecrickers::describe(engine::ClassInfo<fadecrickers>& c) {
    FIELD(c, volume);
    FIELD(c, startFade);
}

}  // namespace game
