#pragma once
// A frame-rate overlay for testing: writes the average frame rate into the text on its own
// object. A frame of no time adds nothing to the average.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class FrameRateText : public engine::Component {
public:
    float updateInterval = 0.5f;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;

    void start() override;
    void update(float dt) override;

    static void describe(engine::ClassInfo<FrameRateText>& c);
};

}  // namespace game
