#include "game/player/Sensitivity.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"

namespace game {

float storedSensitivity(engine::World& w) {
    int v = w.settings().getInt(keys::slideData);
    return v == 0 ? kSensitivityDefault : static_cast<float>(v);
}

float lookScale(engine::World& w) {
    return std::clamp(storedSensitivity(w), kSensitivityMin, kSensitivityMax) / kSensitivityDefault;
}

SliderLayout sensitivitySliderLayout(int w, int h) {
    // Halved in whole numbers first, as the panel's art was laid out for.
    const float W = static_cast<float>(w / 2), H = static_cast<float>(h / 2);
    return {{W * 0.69f, H, W * 0.60732985f, H * 0.10240964f}, W * 0.06f};
}

// ---------------------------------------------------------------- SensitivitySlider

void SensitivitySlider::start() {
    auto& s = world().settings();
    int stored = s.getInt(keys::slideData);
    if (stored != 0) {
        hSliderValue = static_cast<float>(stored);
    } else {
        s.setInt(keys::slideData, static_cast<int>(kSensitivityDefault));
        hSliderValue = kSensitivityDefault;
    }
}

void SensitivitySlider::update(float) {
    if (auto* holder = on<SensitivityHolder>(savedValue)) holder->sliderValue = hSliderValue;
}

void SensitivitySlider::onGUI() {
    auto& in = world().input();
    SliderLayout l = sensitivitySliderLayout(in.screenWidth(), in.screenHeight());
    engine::GuiStyle thumb = style1;
    thumb.fixedWidth = l.thumbWidth;
    hSliderValue = engine::Gui::horizontalSlider(l.rect, hSliderValue, kSensitivityMin, kSensitivityMax, style, thumb);
}

void SensitivitySlider::describe(engine::ClassInfo<SensitivitySlider>& c) {
    FIELD(c, hSliderValue);
    FIELD(c, style);
    FIELD(c, style1);
    FIELD(c, scriptC).optional();
    FIELD(c, savedValue);
}

// ---------------------------------------------------------------- the holders

void SensitivityHolder::awake() {
    auto& w = world();
    w.dontDestroyOnLoad(&gameObject());
    // One holder for the run: each house scene brings its own, which its slider and pause menu
    // are wired to, so a holder kept from an earlier game gives way to it.
    for (auto* other : w.findObjectsOfType<SensitivityHolder>())
        if (other != this) w.destroy(&other->gameObject());
}

void SensitivityHolder::start() { sliderValue = storedSensitivity(world()); }

void SensitivityHolder::describe(engine::ClassInfo<SensitivityHolder>& c) { FIELD(c, sliderValue); }

void UnusedSensitivityHolder::awake() { world().dontDestroyOnLoad(&gameObject()); }

void UnusedSensitivityHolder::describe(engine::ClassInfo<UnusedSensitivityHolder>&) {}

}  // namespace game
