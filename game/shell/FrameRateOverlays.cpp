/*
 * Measures the frame rate in three independent ways. FrameRateSampler counts frames against real
 * time in an endless routine, FrameTimeLabel smooths the unscaled frame time in update and formats
 * it in onGUI, and FrameRateText averages the rates of single frames over an interval. They share
 * no state, only the two number formatters.
 */
#include "game/shell/FrameRateOverlays.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "engine/ui/gui.h"

namespace game {

std::string shortestFloatText(float v) {
    char buf[32];
    // to_chars writes no terminator, so the end of the text comes from r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string fixedText(double v, int decimals) {
    // Half away from zero, as the overlays' number formats round (printf rounds half to even).
    double scale = std::pow(10.0, decimals);
    // With two decimals 0.125 becomes 12.5, rounds to 13 and prints as 0.13.
    double rounded = std::round(v * scale) / scale;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
    return buf;
}

// ---------------------------------------------------------------- TestFPS

void FrameRateSampler::start() { startRoutine(sample()); }

engine::Routine FrameRateSampler::sample() {
    for (;;) {
        const auto& t = world().time();
        // Count and time are copied before the wait, since the differences below need their
        // earlier values.
        uint64_t frames = t.frameCount;
        double since = t.unscaledTime;
        co_await engine::wait(sampleInterval);
        double elapsed = world().time().unscaledTime - since;
        // 30 frames in 0.5 s give "FPS: 60"; if no real time passed, the previous text stays.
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

// ---------------------------------------------------------------- FPSDisplay

void FrameTimeLabel::update(float) {
    float dt = world().time().unscaledDeltaTime;
    if (dt <= 0) return;
    // Moves a tenth of the way to the new frame time: from 0.020 a frame of 0.030 gives 0.021. It
    // begins at 0, so the value climbs over the first frames.
    smoothedDeltaTime += (dt - smoothedDeltaTime) * 0.1f;
}

std::string FrameTimeLabel::text(float smoothed) {
    // The negated test catches NaN as well as zero and negative values, before the division below.
    if (!(smoothed > 0)) return "-";
    return fixedText(smoothed * 1000.0, 1) + " ms (" + fixedText(1.0 / smoothed, 0) + " fps)";
}

void FrameTimeLabel::onGUI() {
    auto& in = world().input();
    // Two percent of the screen height in whole pixels: 1080 gives 21.
    int h = in.screenHeight() * 2 / 100;
    engine::GuiStyle style;
    style.alignment = engine::TextAlignment::UpperLeft;
    style.fontSize = h;
    style.textColor = {0, 0, 0.5f, 1};
    engine::Gui::label({0, 0, static_cast<float>(in.screenWidth()), static_cast<float>(h)}, text(smoothedDeltaTime),
                       style);
}

void FrameTimeLabel::describe(engine::ClassInfo<FrameTimeLabel>& c) { FIELD(c, smoothedDeltaTime); }

// ---------------------------------------------------------------- FPS

void FrameRateText::start() {
    if (!gameObject().getComponent<engine::Text>()) {
        world().log().write("FPS: no text on its object to show the frame rate in");
        setEnabled(false);
        return;
    }
    timeleft = updateInterval;
}

void FrameRateText::update(float dt) {
    timeleft -= dt;
    if (dt > 0) {
        // Dividing the time scale by dt takes slow motion out of the rate: at scale 0.5 a dt of
        // 0.01 counts as 50.
        accum += world().timeScale() / dt;
        ++frames;
    }
    if (timeleft <= 0) {
        // The mean of single-frame rates, not frames over time: at scale 1, frames of 0.01 and
        // 0.03 give (100 + 33.33) / 2, shown as 66.67. An interval without counted frames keeps
        // the old text.
        if (frames > 0)
            if (auto* t = gameObject().getComponent<engine::Text>()) t->setText(fixedText(accum / frames, 2));
        accum = 0;
        frames = 0;
        timeleft = updateInterval;
    }
}

void FrameRateText::describe(engine::ClassInfo<FrameRateText>& c) {
    FIELD(c, updateInterval);
    FIELD(c, accum);
    FIELD(c, frames);
    FIELD(c, timeleft);
}

}  // namespace game
