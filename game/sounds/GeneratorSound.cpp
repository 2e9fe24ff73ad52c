/*
 * Plays the start clip at once and launches a routine that calls runGen() after 2 s.
 */
#include "game/sounds/GeneratorSound.h"

#include "engine/scene/registry.h"

namespace game {

void GeneratorSound::startGen() {
    Source(&gameObject()).playOneShot(generatorStart);
    startRoutine(genTimer());
}

engine::Routine GeneratorSound::genTimer() {
    co_await engine::wait(2.0f);
    runGen();
}

// Registered by name as well, so the loop can be started without the start sound.
void GeneratorSound::runGen() { Source(&gameObject()).play(); }

void GeneratorSound::describe(engine::ClassInfo<GeneratorSound>& c) {
    FIELD(c, generatorStart);
    c.sceneKey("generatorRun");
    METHOD(c, startGen);
    METHOD(c, runGen);
}

}  // namespace game
