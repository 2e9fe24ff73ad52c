#pragma once
// The look sensitivity's slider on the pause panel.
//
// The slider runs from 10 to 600 and starts at 150; the pause menu stores its value under
// "slideData" when it closes, from the holder that keeps it across scene loads
// (SensitivityHolder).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/gui.h"

namespace game {

class SensitivityHolder;

// The slider's rectangle (pixels, top-left origin) on a screen of w x h, and its thumb's width.
struct SliderLayout {
    engine::Rect rect;
    float thumbWidth;
};

SliderLayout sensitivitySliderLayout(int w, int h);

class SensitivitySlider : public engine::Component {
public:
    float hSliderValue = 0;
    engine::GuiStyle style, style1;
    engine::Ref<engine::GameObject> savedValue;

    void start() override;
    void update(float dt) override;
    void onGUI() override;

    static void describe(engine::ClassInfo<SensitivitySlider>& c);
};

}  // namespace game
