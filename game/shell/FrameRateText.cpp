/*
 * Turns frame times into an averaged rate shown as text. Each update adds one frame's rate to a
 * running sum, and when the countdown runs out the mean is written and the sum, count and
 * countdown start afresh.
 */
#include "game/shell/FrameRateText.h"

#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/shell/frame_rate_text.h"

namespace game {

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
        // At time scale 1, a dt of 0.02 adds 50.
        accum += world().timeScale() / dt;
        ++frames;
    }
    if (timeleft <= 0) {
        // An interval without counted frames keeps the old text and avoids dividing by zero.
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
