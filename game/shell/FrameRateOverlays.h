#pragma once
// Frame-rate overlays for testing, to put on any object: "TestFPS" samples the frames against the
// real time and labels them in the top right corner, "FPSDisplay" labels a smoothed frame time
// along the top, "FPS" writes the average frame rate into the text on its own object.
//
// A frame of no time (the first, or any while paused) adds nothing to an average: there is no
// rate to take from it, and 1/0 would print as "inf" or poison the average for good.

#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

// Number texts of the overlays: the shortest text that reads back as the same float, two
// decimals, and a whole or one-decimal number rounded half away from zero.
std::string shortestFloatText(float v);
std::string fixedText(double v, int decimals);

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

class FrameTimeLabel : public engine::Component {
public:
    float smoothedDeltaTime = 0;

    void update(float dt) override;
    void onGUI() override;
    // The label's text: "20.0 ms (50 fps)", or "-" while nothing was measured.
    static std::string text(float smoothedDeltaTime);

    static void describe(engine::ClassInfo<FrameTimeLabel>& c);
};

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
