#pragma once
// The look sensitivity: the slider on the pause panel, the holder that keeps its value across
// scene loads, and the scale the look takes from the stored value.
//
// The slider runs from 10 to 600 and starts at 150; the pause menu stores its value under
// "slideData" when it closes. The player's look turns at its fixed rates times the stored value
// over 150, so the untouched setting looks as the controller always did.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/gui.h"

namespace engine {
template <class T>
class ClassInfo;
class World;
}  // namespace engine

namespace game {

class SensitivityHolder;

inline constexpr float kSensitivityMin = 10, kSensitivityMax = 600, kSensitivityDefault = 150;

// The stored sensitivity: "slideData", 150 when absent (0).
float storedSensitivity(engine::World& w);
// The factor on the look rates: the stored sensitivity over 150, kept inside the slider's range.
float lookScale(engine::World& w);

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
    engine::Ref<SensitivityHolder> scriptC;  // not read
    engine::Ref<engine::GameObject> savedValue;

    void start() override;
    void update(float dt) override;
    void onGUI() override;

    static void describe(engine::ClassInfo<SensitivitySlider>& c);
};

class SensitivityHolder : public engine::Component {
public:
    float sliderValue = 0;

    void awake() override;
    void start() override;

    static void describe(engine::ClassInfo<SensitivityHolder>& c);
};

// Kept across loads and nothing else.
class UnusedSensitivityHolder : public engine::Component {
public:
    static inline float sliderValue = 0;  // shared by all; nothing reads or writes it

    void awake() override;

    static void describe(engine::ClassInfo<UnusedSensitivityHolder>& c);
};

}  // namespace game
