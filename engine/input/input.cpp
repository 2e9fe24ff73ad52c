#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace engine {

// The world's input, made on first use; the world samples it at the start of each frame.
Input& World::input() {
    if (!input_) {
        input_ = std::make_shared<Input>();
        sampleInput_ = [](void* in, double now) { static_cast<Input*>(in)->beginFrame(now); };
    }
    return *static_cast<Input*>(input_.get());
}

namespace {
constexpr double kTapWindow = 0.3;   // a touch that begins this soon after the last tap...
constexpr float kTapRadius = 60.0f;  // ...and this near it counts as another tap
}  // namespace

float Input::axis(std::string_view name) const {
    auto it = axes_.find(name);
    if (it != axes_.end()) return it->second;
    auto s = sourceAxes_.find(name);
    return s == sourceAxes_.end() ? 0.0f : s->second;
}

void Input::setAxis(std::string_view name, float value) {
    if (!std::isfinite(value)) return;
    axes_[std::string(name)] = std::clamp(value, -1.0f, 1.0f);
}

void Input::setSourceAxis(std::string_view name, float value) {
    if (!std::isfinite(value)) return;
    sourceAxes_[std::string(name)] = std::clamp(value, -1.0f, 1.0f);
    // A source value replaces what a component wrote last, until the component writes again.
    axes_.erase(std::string(name));
}

bool Input::key(std::string_view name) const {
    auto it = keys_.find(name);
    return it != keys_.end() && it->second;
}
bool Input::keyDown(std::string_view name) const {
    auto it = keysDown_.find(name);
    return it != keysDown_.end() && it->second;
}
void Input::setKey(std::string_view name, bool down) {
    auto& k = keys_[std::string(name)];
    if (down && !k) pendingKeysDown_[std::string(name)] = true;
    k = down;
}

bool Input::onScreen(Vec2& pos) const {
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) return false;
    pos = glm::clamp(pos, Vec2(0), Vec2(static_cast<float>(width_), static_cast<float>(height_)));
    return true;
}

void Input::setAcceleration(Vec3 g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) return;
    pendingAcceleration_ = glm::clamp(g, Vec3(-kMaxTilt), Vec3(kMaxTilt));
}

void Input::movePointer(Vec2 delta) {
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y)) return;
    pendingPointerMotion_ =
        glm::clamp(pendingPointerMotion_ + delta, Vec2(-kMaxPointerMotion), Vec2(kMaxPointerMotion));
}

void Input::setScreenSize(int w, int h) {
    // A window being resized may report nothing for a moment; keep the last real size then.
    if (w <= 0 || h <= 0) return;
    width_ = std::min(w, kMaxScreenSide);
    height_ = std::min(h, kMaxScreenSide);
}

void Input::touchDown(int finger, Vec2 pos) {
    if (!onScreen(pos)) return;
    // A finger that is still down is lifted first.
    raw_.erase(std::remove_if(raw_.begin(), raw_.end(), [&](const RawTouch& t) { return t.finger == finger; }),
               raw_.end());
    RawTouch t{finger, pos, pos};
    t.began = true;
    raw_.push_back(t);
}

void Input::touchMove(int finger, Vec2 pos) {
    if (!onScreen(pos)) return;
    for (auto& t : raw_)
        if (t.finger == finger && !t.ended) {
            t.pos = pos;
            t.moved = true;
        }
}

void Input::touchUp(int finger, Vec2 pos, bool canceled) {
    // A lift at a position that is not finite still lifts the finger, where it last was.
    bool known = onScreen(pos);
    for (auto& t : raw_)
        if (t.finger == finger && !t.ended) {
            if (!known) pos = t.pos;
            if (t.pos != pos) t.moved = true;
            t.pos = pos;
            t.ended = true;
            t.canceled = canceled;
        }
}

void Input::beginFrame(double unscaledTime) {
    now_ = unscaledTime;
    // Touches that ended last frame are gone now.
    touches_.clear();
    for (auto& t : raw_) {
        Touch out;
        out.fingerId = t.finger;
        out.position = t.pos;
        out.deltaPosition = t.pos - t.lastPos;
        if (t.began) {
            bool again = now_ - lastTap_.time <= kTapWindow && glm::length(t.pos - lastTap_.pos) <= kTapRadius;
            t.tapCount = again ? lastTap_.count + 1 : 1;
            lastTap_ = {now_, t.pos, t.tapCount};
            out.deltaPosition = Vec2(0);
        }
        out.tapCount = t.tapCount;
        // A touch that began and ended between two frames still shows as Began first.
        if (t.began)
            out.phase = TouchPhase::Began;
        else if (t.ended)
            out.phase = t.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        else
            out.phase = t.moved ? TouchPhase::Moved : TouchPhase::Stationary;
        if (t.ended && !t.began) {
            t.reported = true;
            lastTap_.time = now_;
            lastTap_.pos = t.pos;
        }
        touches_.push_back(out);
        t.began = false;
        t.moved = false;
        t.lastPos = t.pos;
    }
    raw_.erase(std::remove_if(raw_.begin(), raw_.end(), [](const RawTouch& t) { return t.reported; }), raw_.end());
    acceleration_ = pendingAcceleration_;
    pointerMotion_ = std::exchange(pendingPointerMotion_, Vec2(0));
    backDown_ = pendingBack_;
    pendingBack_ = false;
    keysDown_ = std::move(pendingKeysDown_);
    pendingKeysDown_.clear();
}

}  // namespace engine
