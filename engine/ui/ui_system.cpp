/*
 * Turns touches, scripted key presses and scripted clicks into pointer events on scene objects,
 * and binds the UI classes' fields for scene files. For a touch, raycast finds the topmost
 * component, handlerFor climbs from it to an object with a handler, and deliver calls that
 * object's components. Presses last across frames, so they hold Refs that are looked up again at
 * release, when the object may be gone. Each uiEvents call handles touches first, then presses by
 * path, then clicks by path. Handlers can change nearly anything, so lists are copied and state is
 * checked again around each delivery.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"
#include "engine/ui/touch_controls.h"

namespace engine {

namespace {
// The values index kEventNames, so both must keep the same order. deliver takes a value that is
// neither down nor up as a click.
enum PointerEvent { kPointerDown, kPointerUp, kPointerClick };
const char* const kEventNames[] = {"down", "up", "click"};
}  // namespace

// The object's path is built only when the trace is on, but callers make the value either way, so
// it should stay cheap.
void traceUiEvent(const GameObject& o, std::string_view event, const nlohmann::json& value) {
    Trace& t = o.world().trace();
    if (!t.enabled()) return;
    t.emit("ui", {{"object", o.path()}, {"event", event}, {"value", value}});
}

// ---------------------------------------------------------------- hit testing

Component* UiSystem::raycast(Vec2 px) const {
    // A component replaces the best so far only at an equal or higher sort order. With orders 0,
    // 5, 5, 2 in scene order, the third component wins.
    Component* best = nullptr;
    int bestSort = INT_MIN;
    // The cache serves this one scan, so layout changes made by handlers between two raycasts are
    // picked up.
    LayoutCache layout;
    for (Component* c : world_->sceneOrder()) {
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        bool catches = false;
        if (auto* g = dynamic_cast<Graphic*>(c))
            catches = g->raycastTarget && g->alpha() > 0;
        else if (dynamic_cast<Selectable*>(c))
            catches = true;
        // A selectable gets this far even when it is not interactable, so a disabled button still
        // blocks what lies beneath it.
        if (!catches) continue;
        GameObject& o = c->gameObject();
        Canvas* root = layout.rootCanvas(o);
        if (!root || !layout.canvasesEnabled(o)) continue;
        if (!layout.screenRect(o).contains(px)) continue;
        // Scene order is hierarchy order: at an equal sort order the later element is on top.
        if (!best || root->sortOrder >= bestSort) {
            best = c;
            bestSort = root->sortOrder;
        }
    }
    return best;
}

// A null start gives nullptr. Interactability is not looked at here: a disabled button is still
// the handler, and deliver then turns the event down instead of passing it to a parent.
GameObject* UiSystem::handlerFor(GameObject* o) const {
    for (; o; o = o->parent())
        for (auto& c : o->components())
            if (!c->destroyed() && c->isActiveAndEnabled() &&
                (dynamic_cast<Selectable*>(c.get()) || dynamic_cast<PointerHandler*>(c.get())))
                return o;
    return nullptr;
}

// open_ can still refer to a dropdown that has since been closed or switched off, so its state is
// checked at each call. Ask here instead of reading open_ directly.
Dropdown* UiSystem::openDropdown() const {
    Dropdown* d = open_.get();
    return d && d->isExpanded() && d->isActiveAndEnabled() ? d : nullptr;
}

bool UiSystem::isPointerOverUi(Vec2 px) const { return openDropdown() || raycast(px); }

// ---------------------------------------------------------------- delivery

bool UiSystem::deliver(GameObject& target, int event) {
    // The receivers are chosen first: a handler may switch others off or destroy them.
    struct Receiver {
        Component* c;
        // The handle tells whether c still exists. s and p point into the same component, so they
        // may be used only while the handle resolves to c.
        Handle h;
        Selectable* s;
        PointerHandler* p;
    };
    std::vector<Receiver> rx;
    for (auto& c : target.components()) {
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        auto* s = dynamic_cast<Selectable*>(c.get());
        auto* p = dynamic_cast<PointerHandler*>(c.get());
        // A component that is both a Selectable and a PointerHandler is left out entirely while it
        // is not interactable.
        if (s && !s->isInteractable()) continue;
        if (s || p) rx.push_back({c.get(), c->handle(), s, p});
    }
    // False means nobody could take the event, and no trace is written. objectPresses relies on
    // this to hold only presses that were received.
    if (rx.empty()) return false;
    // Written before the handlers run, while the target is certain to exist, and once per event
    // however many components receive it.
    traceUiEvent(target, kEventNames[event], nullptr);
    for (auto& r : rx) {
        // The handle test must come first: it keeps r.c from being dereferenced after an earlier
        // receiver destroyed it.
        if (world_->resolve(r.h) != r.c || r.c->destroyed() || !r.c->isActiveAndEnabled()) continue;
        // Interactability is tested again because an earlier receiver may have changed it since
        // the list was made.
        if (r.s && r.s->isInteractable()) {
            if (event == kPointerDown)
                r.s->pointerDown();
            else if (event == kPointerUp)
                r.s->pointerUp();
            else
                r.s->click();
        }
        // The selectable call just above may have destroyed this very component, so the handle is
        // resolved once more.
        if (r.p && world_->resolve(r.h) == r.c) {
            if (event == kPointerDown)
                r.p->onPointerDown();
            else if (event == kPointerUp)
                r.p->onPointerUp();
            else
                r.p->onPointerClick();
        }
    }
    return true;
}

GameObject* UiSystem::handlerAtPath(std::string_view path) const {
    GameObject* o = world_->findPath(path);
    if (!o || !o->activeInHierarchy()) return nullptr;
    // What is not drawn cannot be clicked: a switched-off canvas takes its elements with it.
    if (Canvas* root = rootCanvasOf(*o); root && (!root->isActiveAndEnabled() || !canvasOf(*o)->isActiveAndEnabled()))
        return nullptr;
    return handlerFor(o);
}

bool UiSystem::reachedByTouch(GameObject& target) const {
    // The middle is the probe point: a rect at x 100 with width 40 is tested at x 120. The hit may
    // be a child, such as a label, so the comparison is made after handlerFor has climbed from it.
    Rect r = screenRect(target);
    Component* hit = raycast({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    return hit && handlerFor(&hit->gameObject()) == &target;
}

GameObject* UiSystem::pressableAt(std::string_view path) const {
    GameObject* target = handlerAtPath(path);
    if (!target || !reachedByTouch(*target)) return nullptr;
    // A non-interactable button takes a finger and does nothing with it.
    for (auto& c : target->components()) {
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        auto* s = dynamic_cast<Selectable*>(c.get());
        if ((s && s->isInteractable()) || dynamic_cast<PointerHandler*>(c.get())) return target;
    }
    return nullptr;
}

void UiSystem::objectPresses() {
    for (auto& p : world_->input().takePresses()) {
        auto it = std::find_if(held_.begin(), held_.end(), [&](const HeldPress& h) { return h.id == p.id; });
        Ref<GameObject> was;
        if (it != held_.end()) {
            // The Ref is copied out before the erase invalidates the iterator, and the entry is
            // gone before any handler runs.
            was = it->target;
            held_.erase(it);
        }
        if (p.down) {
            // A press again under the same id lets go of the old one without a click.
            if (GameObject* old = was.get(); old && old->activeInHierarchy()) deliver(*old, kPointerUp);
            GameObject* target = pressableAt(p.path);
            // A press that nobody received is not held, so its later release finds no target and
            // does nothing.
            if (target && deliver(*target, kPointerDown)) held_.push_back({p.id, Ref<GameObject>(target)});
            continue;
        }
        GameObject* target = was.get();
        // As with a finger: switched off while held, no up; no longer under it, no click.
        if (!target || !target->activeInHierarchy()) continue;
        deliver(*target, kPointerUp);
        // The cover test runs after the up handlers, which may have moved the target or put
        // something over it.
        if (target->activeInHierarchy() && reachedByTouch(*target)) deliver(*target, kPointerClick);
    }
}

bool UiSystem::clickPath(std::string_view path) {
    GameObject* o = world_->findPath(path);
    if (!o) {
        // "<dropdown path>/Item N" picks an option of an open or closed dropdown.
        auto slash = path.rfind('/');
        if (slash == std::string_view::npos) return false;
        std::string_view tail = path.substr(slash + 1);
        if (tail.substr(0, 5) != "Item ") return false;
        // For "Menu/Item 2" the digits are "2" and n becomes 2. "Item 2x" fails because parsing
        // stops before the end, "Item " fails for lack of digits, and "Item -1" parses but fails
        // the range check below.
        int n = -1;
        auto digits = tail.substr(5);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (ec != std::errc() || end != digits.data() + digits.size()) return false;
        GameObject* owner = world_->findPath(path.substr(0, slash));
        auto* d = owner ? owner->getComponent<Dropdown>() : nullptr;
        if (!d || !d->isInteractable() || n < 0 || n >= static_cast<int>(d->options.size())) return false;
        traceUiEvent(*owner, "click", n);
        // The list is closed before the value is set, as for a touch in uiEvents, so anything
        // setValue calls runs after the hide.
        d->hide();
        d->setValue(n);
        return true;
    }
    // Only a click is sent, without down or up, and unlike pressableAt nothing checks whether
    // another element covers the target.
    GameObject* target = handlerAtPath(path);
    return target && deliver(*target, kPointerClick);
}

void UiSystem::uiEvents() {
    // Taken by value, so handlers that affect the input cannot disturb the loop.
    std::vector<Touch> touches = world_->input().touches();
    for (const Touch& t : touches) {
        if (t.phase == TouchPhase::Began) {
            // A leftover press under a reused finger id is dropped without an up, so one finger
            // has at most one entry.
            presses_.erase(std::remove_if(presses_.begin(), presses_.end(),
                                          [&](const Press& p) { return p.finger == t.fingerId; }),
                           presses_.end());
            // While a list is open it takes every new touch, and no element gets a pointer down.
            // The item under the finger is kept for comparison at release; a negative one means
            // outside the list.
            if (Dropdown* d = openDropdown()) {
                presses_.push_back({t.fingerId, {}, Ref<Dropdown>(d), d->itemAt(t.position)});
                continue;
            }
            Component* hit = raycast(t.position);
            GameObject* target = hit ? handlerFor(&hit->gameObject()) : nullptr;
            // Recorded before the down handlers run, and with an empty target when nothing was
            // hit.
            presses_.push_back({t.fingerId, Ref<GameObject>(target), {}, -1});
            if (target) deliver(*target, kPointerDown);
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            auto it =
                std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.finger == t.fingerId; });
            if (it == presses_.end()) continue;
            // Copied and erased before delivery, since handlers may change presses_ and leave the
            // iterator invalid.
            Press p = *it;
            presses_.erase(it);
            // This tells a list press from an object press. Whether the dropdown still exists is a
            // separate question, answered by get() below.
            if (p.list.world()) {
                Dropdown* d = p.list.get();
                if (!d || !d->isExpanded()) continue;
                int item = d->itemAt(t.position);
                // Pressing item 2 and releasing on item 2 chooses it. Releasing on item 3 leaves
                // the list open, and releasing outside closes it, even when the touch was
                // canceled.
                if (t.phase == TouchPhase::Ended && item >= 0 && item == p.item) {
                    traceUiEvent(d->gameObject(), "click", item);
                    d->hide();
                    d->setValue(item);
                } else if (item < 0) {
                    d->hide();
                }
                continue;
            }
            GameObject* target = p.target.get();
            // An element switched off while held gets no up.
            if (!target || !target->activeInHierarchy()) continue;
            deliver(*target, kPointerUp);
            if (t.phase != TouchPhase::Ended || !target->activeInHierarchy()) continue;
            Component* hit = raycast(t.position);
            if (hit && handlerFor(&hit->gameObject()) == target) deliver(*target, kPointerClick);
        }
    }
    objectPresses();
    for (auto& path : world_->input().takeClicks()) clickPath(path);
}

// ---------------------------------------------------------------- fades and the GUI pass

void UiSystem::trackFade(Graphic& g) {
    // Keeps a graphic from being listed twice when a new fade starts before the old one ends.
    for (auto& r : fades_)
        if (r.get() == &g) return;
    fades_.emplace_back(&g);
}

void UiSystem::addTouchControl(TouchControl& c) {
    for (auto& r : touchControls_)
        if (r.get() == &c) return;
    touchControls_.emplace_back(&c);
}

void UiSystem::removeTouchControl(TouchControl& c) {
    // Also sweeps out entries whose control no longer exists.
    std::erase_if(touchControls_, [&](const Ref<TouchControl>& r) { return !r.get() || r.get() == &c; });
}

void UiSystem::frameBegin() {
    if (touchControls_.empty()) return;
    // Iterates over a copy because a control may add or remove controls while it samples.
    auto list = touchControls_;
    for (auto& r : list)
        if (TouchControl* c = r.get(); c && c->isActiveAndEnabled()) c->sampleTouches(world_->input());
}

void UiSystem::dropdownOpened(Dropdown& d) {
    if (Dropdown* other = open_.get(); other && other != &d) other->hide();
    open_ = &d;
}

void UiSystem::animate(float) {
    // Fades are read from the clock, so they are exact at any moment; here the ones that ran
    // their course are settled and reported.
    if (fades_.empty()) return;
    // The list is moved out first, so a fade started while another is being settled goes into the
    // fresh fades_ and waits for the next call.
    auto list = std::move(fades_);
    fades_.clear();
    for (auto& r : list) {
        Graphic* g = r.get();
        // settleFade is called on every graphic still alive. One that has settled, or is no longer
        // fading, drops off the list.
        if (!g || g->settleFade() || !g->isFading()) continue;
        fades_.push_back(r);
    }
}

void UiSystem::guiBegin() {
    // gui_ keeps a pointer to the input's own touch list, not a copy, and is refilled at each
    // pass. Its dragging state carries over between passes until the scene unloads.
    gui_.touches = &world_->input().touches();
    gui_.screenHeight = static_cast<float>(world_->input().screenHeight());
    Gui::begin(gui_);
}

void UiSystem::guiEnd() { Gui::end(); }

// Held presses are forgotten without an up or a click. touchControls_ is not cleared here; entries
// leave it through removeTouchControl.
void UiSystem::sceneUnloading() {
    presses_.clear();
    held_.clear();
    fades_.clear();
    open_.reset();
    gui_.dragging.clear();
}

// ---------------------------------------------------------------- install and register

UiSystem& installUi(World& w, Project*) { return w.addSystem<UiSystem>(w); }

namespace {
// A template because the members belong to Graphic while each ClassInfo is typed by the concrete
// class, Image or Text.
template <class T>
void describeGraphic(ClassInfo<T>& c) {
    FIELD(c, raycastTarget);
    c.template property<Color>("color", &Graphic::color, &Graphic::loadColor);
}
}  // namespace

void Canvas::describe(ClassInfo<Canvas>& c) {
    FIELD(c, sortOrder);
    FIELD(c, referenceResolution);
    FIELD(c, matchWidthOrHeight);
}

void RectTransform::describe(ClassInfo<RectTransform>& c) {
    FIELD(c, anchorMin);
    FIELD(c, anchorMax);
    FIELD(c, pivot);
    FIELD(c, anchoredPosition);
    FIELD(c, sizeDelta);
}

void Image::describe(ClassInfo<Image>& c) {
    describeGraphic(c);
    FIELD(c, sprite);
    c.property<float>("fillAmount", &Image::fillAmount, &Image::setFillAmount);
}

void Text::describe(ClassInfo<Text>& c) {
    describeGraphic(c);
    c.property<std::string>("text", &Text::text, &Text::loadText);
    FIELD(c, fontSize);
    FIELD(c, alignment);
}

void Button::describe(ClassInfo<Button>& c) {
    FIELD(c, interactable);
    FIELD(c, onClick);
    FIELD(c, onPointerDown);
    FIELD(c, onPointerUp);
}

void Toggle::describe(ClassInfo<Toggle>& c) {
    FIELD(c, interactable);
    // Bound to the setter that does not notify, so loading a scene does not count as a change by
    // the player. Dropdown's value is bound the same way.
    c.property<bool>("isOn", &Toggle::isOn, &Toggle::setIsOnWithoutNotify);
    FIELD(c, onValueChanged);
    FIELD(c, graphic).optional();
}

void Dropdown::describe(ClassInfo<Dropdown>& c) {
    FIELD(c, interactable);
    FIELD(c, options);
    c.property<int>("value", &Dropdown::value, &Dropdown::setValueWithoutNotify);
    FIELD(c, captionText);
    FIELD(c, onValueChanged);
}

void registerUiClasses(Registry& r) {
    r.add<Canvas>();
    r.add<RectTransform>();
    r.add<Image>();
    r.add<Text>();
    r.add<Button>();
    r.add<Toggle>();
    r.add<Dropdown>();
    r.add<TouchStick>();
    r.add<TouchLook>();
    r.add<OnScreenControl>();
    r.add<PlayOverlay>();
}

}  // namespace engine
