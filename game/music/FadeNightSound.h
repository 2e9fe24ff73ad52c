#pragma once
// The night sound: it rises slowly after the start, sinks in a low zone and comes back in a high
// zone. A low request made in the same frame as a high one wins.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class FadeNightSound : public engine::Component {
public:
    float volume = 0;
    bool fading = false;
    bool soundLow = false;
    bool soundHigh = false;
    bool gameStart = false;

    void start() override;
    void update(float dt) override;
    void fadeUp() { soundHigh = true; }
    void fadeDown() { soundLow = true; }
    void stopAudio();

    static void describe(engine::ClassInfo<FadeNightSound>& c);

private:
    Source source;
};

}  // namespace game
