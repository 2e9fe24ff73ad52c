/*
 * An endless routine measures the rate over one interval after another and leaves it in fpsText,
 * which onGUI draws independently. Until the first interval ends the label shows whatever fpsText
 * began with.
 */
#include "game/shell/FrameRateSampler.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/gui.h"
#include "game/shell/frame_rate_text.h"

namespace game {

void FrameRateSampler::start() { startRoutine(sample()); }

engine::Routine FrameRateSampler::sample() {
    for (;;) {
        const auto& t = world().time();
        uint64_t frames = t.frameCount;
        double since = t.unscaledTime;
        co_await engine::wait(sampleInterval);
        // Divides by the time that really passed, not by sampleInterval, as the wait may run
        // longer: 75 frames in 1.25 s give 60.
        double elapsed = world().time().unscaledTime - since;
        if (elapsed > 0)
            fpsText = "FPS: " + shortestFloatText(static_cast<float>(
                                    static_cast<double>(world().time().frameCount - frames) / elapsed));
    }
}

void FrameRateSampler::onGUI() {
    float w = static_cast<float>(world().input().screenWidth());
    engine::Gui::label({w - 100, 10, 150, 20}, fpsText);
}

void FrameRateSampler::describe(engine::ClassInfo<FrameRateSampler>& c) {
    FIELD(c, sampleInterval);
    FIELD(c, fpsText);
}

}  // namespace game
