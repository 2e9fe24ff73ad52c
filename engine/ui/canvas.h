#pragma once
// Canvases and the layout of their elements.
//
// A canvas is laid out in its reference resolution (1280x720, landscape) and scaled to the
// screen: the scale blends the width and height ratios (in log space, by matchWidthOrHeight,
// 0 = width, 1 = height), so the canvas keeps its reference size along the matched side and
// stretches along the other. Coordinates are pixels with the origin at the bottom left, as for
// touches.
//
// An element's rectangle comes from its RectTransform, relative to its parent's rectangle: the
// anchors pick a box inside the parent (0..1 of its width and height), the pivot is a point of
// the element (0..1 of its own size), the anchored position moves the pivot from the anchor point
// and the size delta is added to the anchor box's size. The local position of the element's
// transform (x and y, in reference units) then moves it, so that code and clips that move an
// element's transform move it on screen. An object without a RectTransform takes its parent's
// rectangle (a plain grouping object).

#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

template <class T>
class ClassInfo;

class GameObject;

class Canvas : public Component {
public:
    static void describe(ClassInfo<Canvas>& c);
    int sortOrder = 0;  // higher canvases are on top
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per reference unit on the current screen.
    float scaleFactor() const;
};

class RectTransform : public Component {
public:
    static void describe(ClassInfo<RectTransform>& c);
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100, 100};

    // The rectangle in reference units of the canvas (bottom-left origin).
    Rect rect() const;
    // The rectangle in screen pixels (bottom-left origin).
    Rect screenRect() const;
    // Places the element at a pixel rectangle of the current screen (anchors and pivot move to
    // the parent's bottom-left corner).
    void setScreenRect(Rect pixels);
};

// The canvas an object draws on: the nearest one above it (itself included); nullptr if none.
Canvas* canvasOf(const GameObject& o);
// The outermost canvas above an object, whose scale applies to all under it.
Canvas* rootCanvasOf(const GameObject& o);
// The object's rectangle in reference units and in screen pixels; an empty rectangle for an
// object that is on no canvas.
Rect canvasRect(const GameObject& o);
Rect screenRect(const GameObject& o);

// The same answers for many objects at once (a hit test over a whole HUD): each ancestor is
// worked out once. Valid while nothing moves; make a new one per query.
class LayoutCache {
public:
    // The outermost canvas above `o`, or nullptr.
    Canvas* rootCanvas(const GameObject& o);
    // Whether o and every canvas between it and the root are enabled and active.
    bool canvasesEnabled(const GameObject& o);
    Rect screenRect(const GameObject& o);

private:
    struct Entry {
        Canvas* root = nullptr;
        Canvas* own = nullptr;  // a canvas on this object
        bool enabled = true;    // every canvas from here up is active and enabled
        Rect units{};
        bool hasRect = false;
    };
    Entry& entry(const GameObject& o);
    Rect units(const GameObject& o);
    std::unordered_map<const GameObject*, Entry> entries_;
    std::unordered_map<const Canvas*, float> scale_;
};

}  // namespace engine
