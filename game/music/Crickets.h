#pragma once
// The crickets: silent for 7 s after the start, then rising to full volume for good.

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class Crickets : public engine::Component {
public:
    float volume = 0;
    bool startFade = false;

    void start() override;
    void update(float dt) override;
    engine::Routine startTimer();

    static void describe(engine::ClassInfo<Crickets>& c);

private:
    Source source;
};

}  // namespace game
