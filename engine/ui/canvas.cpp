/*
 * Works out where canvas elements lie by recursing from an object up to its outermost canvas and
 * then laying out each level inside the one above. All layout is done in reference units, and
 * screen pixels appear only when the finished rectangle is multiplied by the root canvas's scale.
 * The free functions repeat this walk on each call, while LayoutCache remembers the result for
 * each object and the scale for each root. setScreenRect runs the calculation backwards, from
 * pixels to layout fields.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

namespace {

// The floor of 1 keeps scaleFactor finite: a zero width or height would put log2(0) into it, and
// callers divide by its result.
Vec2 screenSize(World& w) {
    auto& in = w.input();
    return {static_cast<float>(std::max(1, in.screenWidth())), static_cast<float>(std::max(1, in.screenHeight()))};
}

// With a parent of {0, 0, 1280, 720} and the default fields, both anchors land on (640, 360), the
// size is 100 x 100 and the corner is (590, 310). With anchors 0 and 1 on x and a size delta of
// -20, the width is 1260 and x is 10.
Rect applyLayout(const RectTransform& rt, Rect parent) {
    Vec2 p0{parent.x, parent.y}, psize{parent.width, parent.height};
    Vec2 amin = p0 + rt.anchorMin * psize;
    Vec2 amax = p0 + rt.anchorMax * psize;
    Vec2 size = (amax - amin) + rt.sizeDelta;
    Vec2 pivotPoint = amin + (amax - amin) * rt.pivot + rt.anchoredPosition;
    Vec2 corner = pivotPoint - size * rt.pivot;
    return {corner.x, corner.y, size.x, size.y};
}

// An element's rectangle in its parent's: its RectTransform's layout, moved by the local position
// of its transform (x and y, in reference units), so that code and clips that move an element's
// transform move it on screen. An object without a RectTransform takes its parent's rectangle.
Rect laidOut(const GameObject& o, Rect parent) {
    auto* rt = o.getComponent<RectTransform>();
    if (!rt) return parent;
    Rect r = applyLayout(*rt, parent);
    Vec3 p = o.transform().localPosition();
    r.x += p.x;
    r.y += p.y;
    return r;
}

// `root` must be the object or one of its ancestors, as the recursion stops there. The root fills
// the screen whatever its own RectTransform says; a nested canvas is laid out like an ordinary
// element.
Rect unitsRect(const GameObject& o, const Canvas& root) {
    if (&o == &root.gameObject()) {
        Vec2 s = screenSize(o.world()) / root.scaleFactor();
        return {0, 0, s.x, s.y};
    }
    return laidOut(o, o.parent() ? unitsRect(*o.parent(), root) : Rect{});
}

Rect scaled(Rect r, float s) { return {r.x * s, r.y * s, r.width * s, r.height * s}; }

}  // namespace

float Canvas::scaleFactor() const {
    Vec2 s = screenSize(world());
    float rw = referenceResolution.x > 0 ? referenceResolution.x : 1280.0f;
    float rh = referenceResolution.y > 0 ? referenceResolution.y : 720.0f;
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms makes doubling and halving cancel out. A 2560x720 screen against
    // 1280x720 gives lw = 1 and lh = 0, so a match of 0.5 yields 2^0.5, about 1.41.
    float lw = std::log2(s.x / rw), lh = std::log2(s.y / rh);
    return std::exp2(lw + (lh - lw) * m);
}

Canvas* canvasOf(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) return c;
    return nullptr;
}

Canvas* rootCanvasOf(const GameObject& o) {
    Canvas* found = nullptr;
    // The walk goes on past the first canvas and overwrites the result, so the last one found is
    // the outermost.
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) found = c;
    return found;
}

Rect canvasRect(const GameObject& o) {
    Canvas* root = rootCanvasOf(o);
    return root ? unitsRect(o, *root) : Rect{};
}

Rect screenRect(const GameObject& o) {
    Canvas* root = rootCanvasOf(o);
    return root ? scaled(unitsRect(o, *root), root->scaleFactor()) : Rect{};
}

Rect RectTransform::rect() const { return canvasRect(gameObject()); }

// The qualifier is needed because this member hides the free function of the same name.
Rect RectTransform::screenRect() const { return engine::screenRect(gameObject()); }

void RectTransform::setScreenRect(Rect px) {
    Canvas* root = rootCanvasOf(gameObject());
    if (!root) return;
    float s = root->scaleFactor();
    Rect parent = gameObject().parent() ? canvasRect(*gameObject().parent()) : Rect{};
    // With anchors and pivot at zero, layout reduces to parent corner + anchored position + local
    // position, which can be solved directly. For a scale of 2, a parent at (20, 10) and no local
    // offset, pixels {200, 100, 300, 50} give a size of (150, 25) and a position of (80, 40).
    anchorMin = anchorMax = pivot = Vec2(0);
    sizeDelta = Vec2(px.width, px.height) / s;
    Vec3 local = gameObject().transform().localPosition();
    anchoredPosition = Vec2(px.x, px.y) / s - Vec2(parent.x, parent.y) - Vec2(local.x, local.y);
}

// Fills in the ancestors first, since root and enabled are inherited from the parent. An object's
// own canvas becomes the root only if there is none above it, and one disabled canvas disables
// everything below.
LayoutCache::Entry& LayoutCache::entry(const GameObject& o) {
    auto it = entries_.find(&o);
    if (it != entries_.end()) return it->second;
    Entry e;
    e.own = o.getComponent<Canvas>();
    if (o.parent()) {
        Entry& p = entry(*o.parent());
        e.root = p.root;
        e.enabled = p.enabled;
    }
    if (e.own) {
        if (!e.root) e.root = e.own;
        e.enabled = e.enabled && e.own->isActiveAndEnabled();
    }
    return entries_.emplace(&o, e).first->second;
}

Canvas* LayoutCache::rootCanvas(const GameObject& o) { return entry(o).root; }

bool LayoutCache::canvasesEnabled(const GameObject& o) { return entry(o).enabled; }

Rect LayoutCache::units(const GameObject& o) {
    Entry& e = entry(o);
    // A separate flag is used because an empty rectangle is also a valid answer, for an object on
    // no canvas.
    if (e.hasRect) return e.units;
    Rect r{};
    if (e.root && e.own == e.root) {
        Vec2 s = screenSize(o.world()) / e.root->scaleFactor();
        r = {0, 0, s.x, s.y};
    } else if (e.root && o.parent()) {
        r = laidOut(o, units(*o.parent()));
    }
    Entry& again = entries_[&o];  // the map may have grown
    again.units = r;
    again.hasRect = true;
    return r;
}

Rect LayoutCache::screenRect(const GameObject& o) {
    Canvas* root = rootCanvas(o);
    if (!root) return {};
    auto it = scale_.find(root);
    float s = it != scale_.end() ? it->second : (scale_[root] = root->scaleFactor());
    return scaled(units(o), s);
}

}  // namespace engine
