#pragma once
// The immediate-mode GUI pass: labels and horizontal sliders that components draw from onGUI().
// Rectangles are pixels with the origin at the top left (unlike touches). Outside the pass the
// calls draw nothing and a slider returns its value, clamped.
//
// Headless nothing is drawn: each call is recorded for the front end and tests, and a slider
// follows a touch that began on it until that touch ends.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/field_type.h"
#include "engine/ui/elements.h"

namespace engine {

struct Touch;

struct GuiStyle {
    int fontSize = 0;  // 0: the default size
    Color textColor{};
    TextAlignment alignment = TextAlignment::UpperLeft;
    float fixedWidth = 0;  // a slider thumb's width; 0: the default
    float fixedHeight = 0;
    std::string texture;  // a background by texture name, for the front end
};

// A style set on a scene object: {"fontSize": 18, "textColor": "#ffffff", "alignment":
// "middleCenter", "fixedWidth": 40, "fixedHeight": 0, "texture": "sliderTrack"}, each key optional.
template <>
struct FieldTypeOf<GuiStyle> {
    static const FieldType& get();
};

struct GuiItem {
    enum class Kind { Label, Slider } kind = Kind::Label;
    Rect rect;
    std::string text;
    float value = 0, min = 0, max = 0;
    GuiStyle style, thumb;
};

// One pass's state; the UI module owns it and opens it around the pass.
struct GuiFrame {
    std::vector<GuiItem> items;
    int nextControl = 0;
    std::map<int, int> dragging;  // finger -> slider (by its place in the pass)
    const std::vector<Touch>* touches = nullptr;
    float screenHeight = 720;
};

class Gui {
public:
    static constexpr float kDefaultThumbWidth = 12;

    static void label(Rect r, std::string_view text);
    static void label(Rect r, std::string_view text, const GuiStyle& style);
    // The new value, clamped to the range between min and max.
    static float horizontalSlider(Rect r, float value, float min, float max);
    static float horizontalSlider(Rect r, float value, float min, float max, const GuiStyle& slider,
                                  const GuiStyle& thumb);

    // True inside the pass.
    static bool inPass() { return current_ != nullptr; }
    static void begin(GuiFrame& f);
    static void end();

private:
    static GuiFrame* current_;
};

}  // namespace engine
