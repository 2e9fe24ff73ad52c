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
    c.field("generatorStart", &generatorSound::generatorStart)
        .field("generatorRun", &generatorSound::generatorRun)
        .method("startGen", &generatorSound::startGen)
        .method("runGen", &generatorSound::runGen);
}

}  // namespace game
