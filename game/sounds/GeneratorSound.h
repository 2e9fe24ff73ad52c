#pragma once
// The generator: its start sound now, then 2 s later the running loop that its own source holds.

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class GeneratorSound : public engine::Component {
public:
    SoundClip generatorStart;

    void startGen();
    engine::Routine genTimer();
    void runGen();

    static void describe(engine::ClassInfo<GeneratorSound>& c);
};

}  // namespace game
