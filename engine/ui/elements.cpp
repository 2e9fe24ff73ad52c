/*
 * Holds the state changes behind images, texts, toggles and dropdowns. A fade is not stepped: its
 * alpha is computed from the clock whenever it is read, and settleFade later writes the end value
 * into the stored colour. Setters that notify store the new state and update what is shown before
 * they trace the change and call listeners. Fades and opened dropdowns are also announced to the
 * UiSystem, if the world has one.
 */
#include "engine/ui/elements.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {

// ---------------------------------------------------------------- Graphic

double Graphic::now(bool unscaled) const {
    const Time& t = world().time();
    return unscaled ? t.unscaledTime : t.time;
}

float Graphic::fadeProgress() const {
    if (!fade_) return 1;
    if (fade_->duration <= 0) return 1;
    // The subtraction is done in double so that short fades stay smooth when the clock is large. A
    // fade of 2 seconds started at 10 is at 0.25 when the clock reads 10.5.
    double k = (now(fade_->unscaled) - fade_->start) / static_cast<double>(fade_->duration);
    return static_cast<float>(std::clamp(k, 0.0, 1.0));
}

// While a fade exists, color_.a holds only its starting value, so read the opacity through here.
// Fading from 1 to 0 at progress 0.25 gives 0.75.
float Graphic::alpha() const {
    if (!fade_) return color_.a;
    return lerp(fade_->from, fade_->to, fadeProgress());
}

Color Graphic::color() const {
    Color c = color_;
    c.a = alpha();
    return c;
}

// Compares against the stored alpha, so the caller must have cleared the fade and written the new
// value first.
void Graphic::reportAlpha(float before) {
    float after = color_.a;
    if (after != before) traceUiEvent(gameObject(), "alpha", after);
}

void Graphic::setColor(Color c) {
    // Must be read before the reset, while the fade still determines the visible value.
    float before = alpha();
    fade_.reset();
    color_ = c;
    reportAlpha(before);
}

void Graphic::loadColor(Color c) {
    fade_.reset();
    color_ = c;
}

void Graphic::setAlpha(float a) {
    float before = alpha();
    fade_.reset();
    color_.a = a;
    reportAlpha(before);
}

void Graphic::crossFadeAlpha(float target, float seconds, bool ignoreTimeScale) {
    // Written as a negation so that NaN is caught too; an infinite duration would never make
    // progress.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        setAlpha(target);
        return;
    }
    // Taken before fade_ is replaced, so a fade that interrupts another continues from the visible
    // value without a jump.
    float from = alpha();
    fade_ = Fade{from, target, now(ignoreTimeScale), seconds, ignoreTimeScale};
    color_.a = from;
    if (auto* ui = world().system<UiSystem>()) ui->trackFade(*this);
}

bool Graphic::isFading() const { return fade_ && fadeProgress() < 1; }

bool Graphic::settleFade() {
    if (!fade_ || fadeProgress() < 1) return false;
    // The target has to be stored before the fade is dropped, or alpha() would fall back to the
    // value the fade started from.
    color_.a = fade_->to;
    fade_.reset();
    traceUiEvent(gameObject(), "alpha", color_.a);
    return true;
}

// ---------------------------------------------------------------- Image and Text

void Image::setFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }

const char* textAlignmentName(TextAlignment a) {
    const auto& names = EnumNames<TextAlignment>::names;
    // A negative value becomes a huge size_t, so the single upper bound check covers both ends.
    auto i = static_cast<size_t>(a);
    return i < std::size(names) ? names[i] : "upperLeft";
}

void Text::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    traceUiEvent(gameObject(), "text", text_);
}

namespace {
// A pure function set once at start-up (it holds no state of a world).
TextShaper gTextShaper = nullptr;
}  // namespace

void setTextShaper(TextShaper shaper) { gTextShaper = shaper; }

std::string shapeForDisplay(std::string_view text) { return gTextShaper ? gTextShaper(text) : std::string(text); }

// The shaped form replaces the source text, so a second call would shape text that is already
// shaped.
void Text::shapeText() { setText(shapeForDisplay(text_)); }

// ---------------------------------------------------------------- Toggle

void Toggle::showState() {
    if (GameObject* mark = graphic.get(); mark && mark->activeSelf() != isOn_) mark->setActive(isOn_);
}

// Listeners run last and see the new state. One that sets the same value again returns at the
// first check, so it cannot loop.
void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    showState();
    traceUiEvent(gameObject(), "change", on);
    onValueChanged.invoke(on);
}

// ---------------------------------------------------------------- Dropdown

int Dropdown::clampValue(int v) const {
    // Without this, the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (options.empty()) return 0;
    return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::setValue(int v) {
    // Clamping comes before the comparison: with three options and value 2 chosen, setting 9
    // becomes 2 and raises nothing.
    v = clampValue(v);
    if (v == value_) return;
    value_ = v;
    refreshShownValue();
    traceUiEvent(gameObject(), "change", v);
    onValueChanged.invoke(v);
}

void Dropdown::setValueWithoutNotify(int v) {
    value_ = clampValue(v);
    refreshShownValue();
}

void Dropdown::refreshShownValue() {
    Text* caption = captionText.get();
    if (!caption) return;
    // clearOptions leaves value_ alone, so it can point past the list; the caption is then
    // emptied. Changing the options does not refresh the caption by itself.
    caption->setText(value_ < static_cast<int>(options.size()) ? options[static_cast<size_t>(value_)] : std::string());
}

void Dropdown::show() {
    if (expanded_ || !isInteractable()) return;
    expanded_ = true;
    if (auto* ui = world().system<UiSystem>()) ui->dropdownOpened(*this);
}

void Dropdown::hide() { expanded_ = false; }

void Dropdown::click() {
    if (expanded_)
        hide();
    else
        show();
}

Rect Dropdown::itemScreenRect(int index) const {
    Rect r = screenRect(gameObject());
    // The origin is at the bottom, so items go down by subtracting. For a dropdown at y = 300 and
    // 40 high, item 0 is at 260 and item 2 at 180.
    return {r.x, r.y - static_cast<float>(index + 1) * r.height, r.width, r.height};
}

int Dropdown::itemAt(Vec2 px) const {
    // Item rectangles can be computed for a closed list too, so this check is what stops it from
    // taking hits.
    if (!expanded_) return -1;
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        if (itemScreenRect(i).contains(px)) return i;
    return -1;
}

}  // namespace engine
