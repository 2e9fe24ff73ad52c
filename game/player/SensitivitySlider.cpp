/*
 * Draws the look sensitivity slider. start loads the stored value, onGUI lets the player change
 * it, and update copies it each frame to the SensitivityHolder on savedValue. Dragging alone does
 * not write the settings.
 */
#include "game/player/SensitivitySlider.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/services/settings.h"
#include "game/common/parts.h"
#include "game/common/settings_keys.h"
#include "game/player/SensitivityHolder.h"
#include "game/player/look_sensitivity.h"

namespace game {

// On a 1920 x 1080 screen the halves are 960 and 540, so the slider begins at about (662, 540),
// measures about 583 x 55 and has a thumb 57.6 wide.
SliderLayout sensitivitySliderLayout(int w, int h) {
    // Halved in whole numbers first, as the panel's art was laid out for.
    const float W = static_cast<float>(w / 2), H = static_cast<float>(h / 2);
    return {{W * 0.69f, H, W * 0.60732985f, H * 0.10240964f}, W * 0.06f};
}

void SensitivitySlider::start() {
    auto& s = world().settings();
    int stored = s.getInt(keys::slideData);
    if (stored != 0) {
        hSliderValue = static_cast<float>(stored);
    } else {
        // Zero means that nothing is stored, so the default is written back and later reads find
        // 150.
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
    // The computed width goes into a copy, so style1 keeps what the scene gave it.
    engine::GuiStyle thumb = style1;
    thumb.fixedWidth = l.thumbWidth;
    hSliderValue = engine::Gui::horizontalSlider(l.rect, hSliderValue, kSensitivityMin, kSensitivityMax, style, thumb);
}

void SensitivitySlider::describe(engine::ClassInfo<SensitivitySlider>& c) {
    FIELD(c, hSliderValue);
    FIELD(c, style);
    FIELD(c, style1);
    c.sceneKey("scriptC");
    FIELD(c, savedValue);
}

}  // namespace game
