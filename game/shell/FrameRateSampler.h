#pragma once
// Frame-rate overlays for testing, to put on any object: "TestFPS" samples the frames against the
// real time and labels them in the top right corner ("FPSDisplay" and "FPS" are the other two).
//
// A frame of no time (the first, or any while paused) adds nothing to an average: there is no
// rate to take from it, and 1/0 would print as "inf" or poison the average for good.

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class FrameRateSampler : public engine::Component {
public:
    float sampleInterval = 1;
    std::string fpsText;

    void start() override;
    void onGUI() override;

    static void describe(engine::ClassInfo<FrameRateSampler>& c);

private:
    engine::Routine sample();
};

}  // namespace game
