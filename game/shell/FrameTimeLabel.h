#pragma once
// A frame-rate overlay for testing: labels a smoothed frame time along the top of the screen.
// A frame of no time adds nothing to the smoothing.

#include <string>

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}  // namespace engine

namespace game {

class FrameTimeLabel : public engine::Component {
public:
    float smoothedDeltaTime = 0;

    void update(float dt) override;
    void onGUI() override;
    // The label's text: "20.0 ms (50 fps)", or "-" while nothing was measured.
    static std::string text(float smoothedDeltaTime);

    static void describe(engine::ClassInfo<FrameTimeLabel>& c);
};

}  // namespace game
