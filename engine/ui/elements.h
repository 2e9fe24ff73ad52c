#pragma once
// Canvas elements: images and texts that draw, and buttons, toggles and dropdowns that take
// touches. They sit on objects under a Canvas and take their rectangle from a RectTransform.
//
// Touches reach the topmost element that catches them (see UiSystem) and go to the first object
// from there up that handles pointer events: a Selectable, or a component that is also a
// PointerHandler. Inactive, disabled or non-interactable elements get no events.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/render_assets.h"
#include "engine/scene/field_type.h"
#include "engine/ui/ui_event.h"

namespace engine {

template <class T>
class ClassInfo;

// Game components that want pointer events on their own object inherit this besides Component.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown() {}
    virtual void onPointerUp() {}
    virtual void onPointerClick() {}
};

// Something drawn on a canvas, with a colour whose alpha is the element's one opacity value.
// crossFadeAlpha tweens that value linearly from where it is now; a new fade replaces a running
// one, and any direct write of the alpha or the colour ends it.
class Graphic : public Component {
public:
    bool raycastTarget = true;  // catches touches (and so hides what lies under it)

    Color color() const;
    void setColor(Color c);
    float alpha() const;
    void setAlpha(float a);  // keeps the colour's red, green and blue
    // Fades in scaled time unless ignoreTimeScale; seconds <= 0 sets the value at once.
    void crossFadeAlpha(float target, float seconds, bool ignoreTimeScale = false);
    bool isFading() const;

    // The scene field: sets the colour without reporting it.
    void loadColor(Color c);
    // Ends a fade that has run its course; true when one just ended. The UI module calls it.
    bool settleFade();

protected:
    void reportAlpha(float before);

private:
    struct Fade {
        float from, to;
        double start;
        float duration;
        bool unscaled;
    };
    double now(bool unscaled) const;
    float fadeProgress() const;
    Color color_{};
    std::optional<Fade> fade_;
};

class Image : public Graphic {
public:
    static void describe(ClassInfo<Image>& c);
    AssetRef<Texture> sprite;

    bool hasSprite() const { return static_cast<bool>(sprite); }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (a value that is not a number counts as 0).
    void setFillAmount(float f);

private:
    float fillAmount_ = 1;
};

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
const char* textAlignmentName(TextAlignment a);
template <>
struct EnumNames<TextAlignment> {
    static constexpr const char* names[] = {"upperLeft",   "upperCenter", "upperRight",  "middleLeft", "middleCenter",
                                            "middleRight", "lowerLeft",   "lowerCenter", "lowerRight"};
    static constexpr const char* expected =
        "expected an alignment such as \"upperLeft\", \"middleCenter\" or \"lowerRight\"";
};

class Text : public Graphic {
public:
    static void describe(ClassInfo<Text>& c);
    Text() { raycastTarget = false; }  // captions and labels let touches through unless set
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;

    const std::string& text() const { return text_; }
    // Reported in the trace when the text changes.
    void setText(std::string t);
    void loadText(std::string t) { text_ = std::move(t); }
    // Replaces the text with its form for display: Arabic letters joined and the line in visual
    // order (see TextShaper). Text without Arabic stays as it is.
    void shapeText();

private:
    std::string text_;
};

// How a label's text becomes its form for display. The services module installs the Arabic
// shaper; without one, shaping leaves the text unchanged.
using TextShaper = std::string (*)(std::string_view);
void setTextShaper(TextShaper shaper);
std::string shapeForDisplay(std::string_view text);

// An element that takes touches.
class Selectable : public Component {
public:
    bool interactable = true;
    bool isInteractable() const { return interactable && isActiveAndEnabled(); }

    // Called by the event system (only while interactable).
    virtual void pointerDown() {}
    virtual void pointerUp() {}
    virtual void click() {}
};

class Button : public Selectable {
public:
    static void describe(ClassInfo<Button>& c);
    UiEvent<> onClick;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

    void pointerDown() override { onPointerDown.invoke(); }
    void pointerUp() override { onPointerUp.invoke(); }
    void click() override { onClick.invoke(); }
};

class Toggle : public Selectable {
public:
    static void describe(ClassInfo<Toggle>& c);
    UiEvent<bool> onValueChanged;
    // The mark that shows the toggle is on (a check mark), shown exactly while it is on; unset
    // for a toggle that shows its state otherwise.
    Ref<GameObject> graphic;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged only when the value changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on) {
        isOn_ = on;
        showState();
    }
    void click() override { setIsOn(!isOn_); }
    void start() override { showState(); }

private:
    void showState();
    bool isOn_ = true;
};

class Dropdown : public Selectable {
public:
    static void describe(ClassInfo<Dropdown>& c);
    std::vector<std::string> options;
    UiEvent<int> onValueChanged;
    Ref<Text> captionText;  // shows the chosen option

    int value() const { return value_; }
    // Clamped to the options; the caption is refreshed, then onValueChanged is raised, only
    // when the value changes.
    void setValue(int v);
    void setValueWithoutNotify(int v);
    void refreshShownValue();
    void addOptions(const std::vector<std::string>& more) { options.insert(options.end(), more.begin(), more.end()); }
    void clearOptions() { options.clear(); }

    // The list that opens on a click: one item per option, each the dropdown's height, below it.
    bool isExpanded() const { return expanded_; }
    void show();
    void hide();
    Rect itemScreenRect(int index) const;
    int itemAt(Vec2 pixels) const;  // -1 for none

    void click() override;
    void start() override { refreshShownValue(); }
    void onDisable() override { hide(); }

private:
    int clampValue(int v) const;
    int value_ = 0;
    bool expanded_ = false;
};

// Marks an object, and what lies under it, as an aid of play (the crosshair): a front end draws
// it only while the game is being played, not under the pause nor in a cut-scene. Nothing else
// changes.
class PlayOverlay : public Component {
public:
    static void describe(ClassInfo<PlayOverlay>&) {}
};

}  // namespace engine
