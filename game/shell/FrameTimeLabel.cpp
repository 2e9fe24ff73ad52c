/*
 * Smooths the unscaled frame time in update and draws it in onGUI through the static text
 * function; smoothedDeltaTime is all that the two share.
 */
#include "game/shell/FrameTimeLabel.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/gui.h"
#include "game/shell/frame_rate_text.h"

namespace game {

void FrameTimeLabel::update(float) {
    float dt = world().time().unscaledDeltaTime;
    if (dt <= 0) return;
    // Moves a tenth of the way to the new value: from 0, steady 0.02 s frames give 0.002, then
    // 0.0038.
    smoothedDeltaTime += (dt - smoothedDeltaTime) * 0.1f;
}

std::string FrameTimeLabel::text(float smoothed) {
    // Written as a negation so that NaN also gives the dash.
    if (!(smoothed > 0)) return "-";
    return fixedText(smoothed * 1000.0, 1) + " ms (" + fixedText(1.0 / smoothed, 0) + " fps)";
}

void FrameTimeLabel::onGUI() {
    auto& in = world().input();
    int h = in.screenHeight() * 2 / 100;
    engine::GuiStyle style;
    style.alignment = engine::TextAlignment::UpperLeft;
    style.fontSize = h;
    style.textColor = {0, 0, 0.5f, 1};
    engine::Gui::label({0, 0, static_cast<float>(in.screenWidth()), static_cast<float>(h)}, text(smoothedDeltaTime),
                       style);
}

void FrameTimeLabel::describe(engine::ClassInfo<FrameTimeLabel>& c) { FIELD(c, smoothedDeltaTime); }

}  // namespace game
