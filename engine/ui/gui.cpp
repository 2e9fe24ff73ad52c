/*
 * Records labels and sliders into the GuiFrame that begin() makes current, until end() clears it.
 * Sliders have no names: each is known by its place in the order of slider calls, so that order
 * must stay the same from pass to pass while one is dragged. The frame's dragging map carries the
 * link from finger to slider between passes. The JSON reader and writer for GuiStyle are here as
 * well.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/input/input.h"

namespace engine {

namespace {

bool readStyle(const nlohmann::json& j, GuiStyle& out, LoadContext& ctx) {
    if (!j.is_object()) return ctx.error("expected a style {\"fontSize\", \"textColor\", \"fixedWidth\"...}"), false;
    // Starting from defaults lets a missing key mean its default. After a failed read, `out` may
    // be partly filled.
    out = {};
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        bool ok = k == "fontSize"      ? readValue(*it, out.fontSize, ctx)
                  : k == "textColor"   ? readValue(*it, out.textColor, ctx)
                  : k == "alignment"   ? readValue(*it, out.alignment, ctx)
                  : k == "fixedWidth"  ? readValue(*it, out.fixedWidth, ctx)
                  : k == "fixedHeight" ? readValue(*it, out.fixedHeight, ctx)
                  : k == "texture"     ? readValue(*it, out.texture, ctx)
                                       : (ctx.error("unknown key \"" + k + "\" in a style"), false);
        if (!ok) return false;
    }
    return true;
}

void writeStyle(const GuiStyle& v, nlohmann::json& out) {
    // Colour and alignment go through writeValue to get their JSON form, while the other fields
    // are plain numbers and strings. All six keys are written, defaults included.
    nlohmann::json color, alignment;
    writeValue(v.textColor, color);
    writeValue(v.alignment, alignment);
    out = {{"fontSize", v.fontSize},     {"textColor", color},           {"alignment", alignment},
           {"fixedWidth", v.fixedWidth}, {"fixedHeight", v.fixedHeight}, {"texture", v.texture}};
}

}  // namespace

const FieldType& FieldTypeOf<GuiStyle>::get() { return valueType<GuiStyle, readStyle, writeStyle>(); }

GuiFrame* Gui::current_ = nullptr;

// Leaves `dragging` alone, since a drag has to outlive the pass it began in. Only a pointer is
// kept, so the frame must stay alive until end().
void Gui::begin(GuiFrame& f) {
    f.items.clear();
    f.nextControl = 0;
    current_ = &f;
}

void Gui::end() {
    if (GuiFrame* f = current_; f && f->touches) {
        // A drag ends with its touch.
        for (auto it = f->dragging.begin(); it != f->dragging.end();) {
            // A finger missing from the touch list counts as lifted. This runs after the sliders
            // have been called, so the final position of an ending touch still moves its slider.
            bool held = false;
            for (auto& t : *f->touches)
                if (t.fingerId == it->first && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
                    held = true;
            it = held ? std::next(it) : f->dragging.erase(it);
        }
    }
    current_ = nullptr;
}

void Gui::label(Rect r, std::string_view text) { label(r, text, GuiStyle{}); }

void Gui::label(Rect r, std::string_view text, const GuiStyle& style) {
    if (!current_) return;
    GuiItem item;
    item.kind = GuiItem::Kind::Label;
    item.rect = r;
    item.text = std::string(text);
    item.style = style;
    current_->items.push_back(std::move(item));
}

float Gui::horizontalSlider(Rect r, float value, float min, float max) {
    return horizontalSlider(r, value, min, max, GuiStyle{}, GuiStyle{});
}

float Gui::horizontalSlider(Rect r, float value, float min, float max, const GuiStyle& slider, const GuiStyle& thumb) {
    // min may be greater than max. Clamping needs the ordered pair, but the track maps min to its
    // left end: from 10 to 0, a quarter of the way along gives 7.5.
    float lo = std::min(min, max), hi = std::max(min, max);
    float v = std::isfinite(value) ? std::clamp(value, lo, hi) : lo;
    if (!current_) return v;
    GuiFrame& f = *current_;
    // Taken even when there are no touches, so that numbering depends only on the order of calls.
    int id = f.nextControl++;
    if (f.touches) {
        float thumbW = thumb.fixedWidth > 0 ? thumb.fixedWidth : kDefaultThumbWidth;
        for (auto& t : *f.touches) {
            Vec2 p{t.position.x, f.screenHeight - t.position.y};  // to top-left origin
            // A finger already dragging is not taken again, so where sliders overlap the one
            // called first gets it.
            if (t.phase == TouchPhase::Began && !f.dragging.count(t.fingerId) && r.contains(p))
                f.dragging[t.fingerId] = id;
            auto it = f.dragging.find(t.fingerId);
            if (it == f.dragging.end() || it->second != id) continue;
            // The thumb's centre travels the width less one thumb. With x = 100, width 212 and a
            // thumb of 12, the track is 200, and a touch at 156 gives (156 - 100 - 6) / 200 =
            // 0.25.
            float track = r.width - thumbW;
            float k = track > 0 ? std::clamp((p.x - r.x - thumbW * 0.5f) / track, 0.0f, 1.0f) : 0.0f;
            // The outer clamp catches rounding that could carry the result just past an end.
            v = std::clamp(min + (max - min) * k, lo, hi);
        }
    }
    GuiItem item;
    item.kind = GuiItem::Kind::Slider;
    item.rect = r;
    item.value = v;
    item.min = min;
    item.max = max;
    item.style = slider;
    item.thumb = thumb;
    f.items.push_back(std::move(item));
    return v;
}

}  // namespace engine
