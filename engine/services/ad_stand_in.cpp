/*
 * Turns scripted ad answers into delayed callbacks and draws the panel that stands for a shown ad.
 * after() puts callbacks in a queue; frameBegin() runs the due ones and then calls pollPanels(),
 * the hook for subclasses. The panel itself only notes a click, and AdPlaceholder::poll() later
 * turns that, or the back key, into close(), which gives up the close callback. scheduleClose()
 * ties the two halves together by queuing a close for one particular panel.
 */
#include "engine/services/ad_stand_in.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/elements.h"

namespace engine {

// Overwrites only the settings whose keys are present and valid, so the others keep what `s`
// already held. Reading goes on after a bad key, so one call can report several errors.
void readAdScript(const nlohmann::json& j, const std::string& where, AdScript& s, std::vector<std::string>& errors) {
    if (!j.is_object()) {
        errors.push_back(where + ": expected an object");
        return;
    }
    for (auto& item : j.items()) {
        const std::string& key = item.key();
        const nlohmann::json& v = item.value();
        auto bad = [&](const char* what) { errors.push_back(where + "." + key + ": " + what); };
        if (key == "comment") {
        } else if (key == "fills") {
            // A lone boolean becomes a one-entry list and so answers every load, because
            // fillsLoad() repeats the last entry; [true, false] fills load 0 and fails all later
            // ones. An empty array is refused.
            if (v.is_boolean()) {
                s.fills = {v.get<bool>()};
            } else if (v.is_array() && !v.empty() &&
                       std::all_of(v.begin(), v.end(), [](auto& e) { return e.is_boolean(); })) {
                s.fills.clear();
                for (auto& e : v) s.fills.push_back(e.template get<bool>());
            } else {
                bad("expected true, false or a list of them");
            }
        } else if (key == "loadDelay" || key == "closeAfter") {
            // Only loadDelay has to be non-negative, since a closeAfter below 0 means the ad stays
            // until closed.
            if (!v.is_number() || !std::isfinite(v.get<double>()) || (key == "loadDelay" && v.get<double>() < 0) ||
                std::abs(v.get<double>()) > 1e6)
                bad("expected a number of seconds");
            else
                (key == "loadDelay" ? s.loadDelay : s.closeAfter) = v.get<float>();
        } else if (key == "showFails") {
            if (!v.is_boolean())
                bad("expected true or false");
            else
                s.showFails = v.get<bool>();
        } else if (key == "error") {
            if (!v.is_string())
                bad("expected a text");
            else
                s.error = v.get<std::string>();
        } else {
            bad("unknown key");
        }
    }
}

// ---------------------------------------------------------------- the placeholder panel

namespace {

GameObject* element(World& w, GameObject* parent, const char* name, Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta) {
    GameObject* o = w.createObject(name, parent);
    auto* rt = o->addComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = sizeDelta;
    return o;
}

void label(World& w, GameObject* parent, const char* name, float y, float height, int size, Color color,
           std::string text) {
    GameObject* o = element(w, parent, name, {0, 0.5f}, {1, 0.5f}, {-80, height});
    o->getComponent<RectTransform>()->anchoredPosition = {0, y};
    auto* t = o->addComponent<Text>();
    t->fontSize = size;
    t->alignment = TextAlignment::MiddleCenter;
    t->loadColor(color);
    t->loadText(std::move(text));
}

}  // namespace

void AdPlaceholder::show(World& w, const std::string& network, const std::string& format,
                         std::function<void()> onClosed) {
    // A panel still up is replaced without a report: its callback is overwritten on the next line.
    if (auto* old = root_.get()) w.destroy(old);
    onClosed_ = std::move(onClosed);
    clicked_ = false;
    shownFrame_ = w.time().frameCount;

    GameObject* root = w.createObject("AdPlaceholder");
    w.dontDestroyOnLoad(root);
    auto* canvas = root->addComponent<Canvas>();
    canvas->sortOrder = 32000;  // over every canvas of the game
    GameObject* panel = element(w, root, "Panel", {0, 0}, {1, 1}, {0, 0});
    panel->addComponent<Image>()->loadColor({0.06f, 0.06f, 0.08f, 0.97f});
    auto* button = panel->addComponent<Button>();
    // The click only sets a flag, so the button is not destroyed from within its own onClick. The
    // lambda holds `this`, so the placeholder must stay at its address while the panel exists.
    button->onClick.add(*button, [this] { clicked_ = true; });
    GameObject* band = element(w, panel, "Band", {0, 0.5f}, {1, 0.5f}, {0, 220});
    band->addComponent<Image>()->loadColor({0.95f, 0.78f, 0.1f, 1});
    band->getComponent<Image>()->raycastTarget = false;
    label(w, band, "Title", 40, 80, 52, {0.05f, 0.05f, 0.05f, 1}, "ADVERTISEMENT PLACEHOLDER");
    label(w, band, "Detail", -45, 50, 26, {0.05f, 0.05f, 0.05f, 1},
          "network " + network + " - " + format + " - not a real ad");
    label(w, panel, "Hint", -220, 50, 24, {0.85f, 0.85f, 0.85f, 1}, "Click or press Escape to close");
    root_ = root;
}

void AdPlaceholder::close(bool report) {
    if (auto* r = root_.get()) r->world().destroy(r);
    root_.reset();
    clicked_ = false;
    // Moved out and cleared before the call, so the callback may show() another ad without losing
    // the new callback, and a second close() reports nothing.
    auto fn = std::move(onClosed_);
    onClosed_ = nullptr;
    if (fn && report) fn();
}

void AdPlaceholder::poll(World& w) {
    if (!showing()) return;
    // The back key of the frame that showed the panel was meant for the game.
    bool back = w.input().backKeyDown() && w.time().frameCount > shownFrame_;
    if (clicked_ || back) close();
}

// ---------------------------------------------------------------- the queue

double AdStandIn::now() const { return world_->time().unscaledTime; }

// The due time is in unscaled time. The frame number makes even a zero delay wait for a later
// frame.
void AdStandIn::after(float delay, std::function<void()> fn) {
    queue_.push_back({now() + std::max(0.0f, delay), nextOrder_++, world_->time().frameCount, std::move(fn)});
}

void AdStandIn::frameBegin() {
    // The slack absorbs rounding: an entry due at 0.1 + 0.2, stored slightly above 0.3, still runs
    // when the clock reads 0.3.
    double t = now() + 1e-9;
    uint64_t frame = world_->time().frameCount;
    // Due entries leave the queue before any of them runs, because a callback may call after() and
    // grow queue_, which would invalidate the iterator.
    std::vector<Pending> due;
    for (auto it = queue_.begin(); it != queue_.end();) {
        if (it->due <= t && it->queuedFrame < frame) {
            due.push_back(std::move(*it));
            it = queue_.erase(it);
        } else {
            ++it;
        }
    }
    // Ties run in queuing order: entries due at 2.0 (order 5), 1.5 (order 7) and 2.0 (order 3) run
    // as 7, 3, 5.
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& p : due) p.fn();
    // After the queue, so that an ad closed at once was first reported as shown.
    pollPanels();
}

void AdStandIn::scheduleClose(const AdScript& s, AdPlaceholder& p) {
    if (interactive_ || s.closeAfter < 0) return;
    GameObject* shown = p.root();
    // Remembers which panel the timer was set for, so that if this ad is closed early and another
    // shown, the old timer leaves the new one alone. `p` is held by reference and must outlive the
    // queued entry.
    Ref<GameObject> which(shown);
    after(s.closeAfter, [&p, which] {
        if (which.get() && p.root() == which.get()) p.close();
    });
}

}  // namespace engine
