/*
 * Turns the view by feeding a simulated finger to the input, at most one touch event per frame()
 * call. start() or startAt() fixes the point and the start time; frame() then measures the turn
 * still needed and puts the finger down, drags it or lifts it. Each drag is worked out from the
 * camera's present angles, so a step that turned too little is made up by the next ones.
 */
#include "app/aim.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/ui_system.h"

namespace app {

using engine::Vec2;
using engine::Vec3;

namespace {
// Brings an angle into [-180, 180), so the turn takes the short way: 350 becomes 170 after fmod,
// then -10. fmod keeps the sign of its input, hence the added 360: -190 gives -10, then 350, then
// 170.
float wrap180(float a) {
    a = std::fmod(a + 180.0f, 360.0f);
    if (a < 0) a += 360.0f;
    return a - 180.0f;
}
constexpr float kRefHeight = 720;  // the touch look's pixels are counted in this height
}  // namespace

Aim::Aim(engine::World& w, int finger, Vec2 from) : w_(w), finger_(finger), from_(from), at_(from) {}

// Where the finger goes down: its own spot, or above or below it while a button shown there
// (a weapon's, the spray's) would take the touch.
Vec2 Aim::freeSpot() const {
    auto* ui = w_.system<engine::UiSystem>();
    for (Vec2 spot : {from_, from_ + Vec2(0, 110), from_ - Vec2(0, 220)})
        if (!ui || !ui->isPointerOverUi(spot)) return spot;
    return from_;
}

engine::TouchLook* Aim::look() const {
    for (auto* l : w_.findObjectsOfType<engine::TouchLook>())
        if (l->gameObject().activeInHierarchy()) return l;
    return nullptr;
}

bool Aim::start(engine::GameObject& target, std::string label) {
    object_.reset(&target);
    label_ = label.empty() ? target.name() : std::move(label);
    // Taken once: a target that moves afterwards is not followed.
    point_ = target.transform().position();
    if (auto* c = target.getComponent<engine::Collider>()) {
        Vec3 mn, mx;
        c->bounds(mn, mx);
        point_ = (mn + mx) * 0.5f;
    }
    return startAt(point_, label_);
}

bool Aim::startAt(Vec3 point, std::string label) {
    point_ = point;
    if (label_.empty() || !object_) label_ = std::move(label);
    started_ = w_.time().time;
    state_ = State::Turning;
    w_.trace().emit("look", {{"target", label_}, {"state", "start"}});
    if (!look()) {
        finish(State::GaveUp);
        return false;
    }
    return true;
}

Vec2 Aim::error() const {
    engine::TouchLook* l = look();
    // Zero also reads as "on target", which is why frame() looks for the touch look before it
    // trusts this.
    if (!l) return Vec2(0);
    engine::Transform& cam = l->transform();
    Vec3 d = point_ - cam.position();
    float yaw = std::atan2(d.x, d.z) * 57.29578f;
    float pitch = -std::atan2(d.y, std::hypot(d.x, d.z)) * 57.29578f;  // + looks down
    Vec3 e = cam.eulerAngles();
    return {wrap180(yaw - e.y), wrap180(pitch - e.x)};
}

void Aim::finish(State s) {
    if (held_) w_.input().touchUp(finger_, at_);
    held_ = false;
    state_ = s;
    w_.trace().emit(
        "look",
        {{"target", label_}, {"state", s == State::Done ? "done" : "gave up"}, {"seconds", w_.time().time - started_}});
}

void Aim::frame(float) {
    if (state_ != State::Turning) return;
    engine::TouchLook* l = look();
    if (!l) return finish(State::GaveUp);
    Vec2 err = error();
    // Tested before the timeout, so a turn that arrives late still counts as done.
    if (std::abs(err.x) < tolerance && std::abs(err.y) < tolerance) return finish(State::Done);
    if (w_.time().time - started_ > timeout) return finish(State::GaveUp);
    auto& in = w_.input();
    if (!held_) {
        at_ = freeSpot();
        in.touchDown(finger_, at_);
        held_ = true;
        return;
    }
    // The drag that turns the rest of the way, a little at a time.
    float perPixel = l->sensitivity * kRefHeight / static_cast<float>(std::max(1, in.screenHeight()));
    float sign = l->invertY ? -1.0f : 1.0f;
    // With sensitivity 0.2 on a screen 1440 high a pixel turns 0.1 degrees, so 5 degrees to the
    // right is a drag of 50 pixels. Screen y grows upwards and pitch downwards, hence the minus.
    Vec2 drag{err.x / perPixel, -sign * err.y / perPixel};
    float len = std::hypot(drag.x, drag.y);
    // Both axes shrink alike, which keeps the direction: with a limit of 60, (90, 120) becomes
    // (36, 48).
    if (len > maxPixelsPerFrame) drag *= maxPixelsPerFrame / len;
    at_ += drag;
    // The finger goes back to where it started when it runs off the screen.
    if (at_.x < 20 || at_.x > static_cast<float>(in.screenWidth()) - 20 || at_.y < 20 ||
        at_.y > static_cast<float>(in.screenHeight()) - 20) {
        // This step's drag is not fed as a move; the next call puts the finger down afresh and
        // measures again.
        in.touchUp(finger_, at_);
        held_ = false;
        return;
    }
    in.touchMove(finger_, at_);
}

}  // namespace app
