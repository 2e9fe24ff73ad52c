/*
 * Plays the start sound at once and, 2 s later, the audio source's own clip through runGen, so
 * that the first sound leads into the second.
 */
#include "game/house/generatorSound.h"

#include "engine/scene/registry.h"

namespace game {

void generatorSound::startGen() {
    Source(&gameObject()).playOneShot(generatorStart);
    startRoutine(genTimer());
}

engine::Routine generatorSound::genTimer() {
    co_await engine::wait(2.0f);
    runGen();
}

void generatorSound::runGen() { Source(&gameObject()).play(); }

void generatorSound::describe(engine::ClassInfo<generatorSound>& c) {
    FIELD(c, generatorStart);
    FIELD(c, generatorRun);
    METHOD(c, startGen);
    METHOD(c, runGen);
}

}  // namespace game
