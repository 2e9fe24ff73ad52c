/*
 * Turns touches into stick axes and camera rotation. Each control claims a finger when its touch
 * begins and follows it by id until it ends or disappears. Controls register with the UiSystem
 * while enabled, and the look goes through that list to keep out of stick zones. It tests the
 * zones and not which fingers are held, so the outcome does not depend on which control is sampled
 * first.
 */
#include "engine/ui/touch_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {
constexpr float kRefWidth = 1280, kRefHeight = 720;

const Touch* findTouch(const Input& in, int finger) {
    for (auto& t : in.touches())
        if (t.fingerId == finger) return &t;
    return nullptr;
}
bool ends(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }
// Makes the upper half of the circle negative, so 350 becomes -10 and can be compared with limits
// such as -80 and 80.
float signedAngle(float deg) {
    float a = wrapAngle(deg);
    return a >= 180 ? a - 360 : a;
}
}  // namespace

void TouchControl::onEnable() {
    if (auto* ui = world().system<UiSystem>()) ui->addTouchControl(*this);
}

void TouchControl::onDisable() {
    // Letting go first makes a stick that is switched off in mid-drag write zeros to its axes.
    release();
    if (auto* ui = world().system<UiSystem>()) ui->removeTouchControl(*this);
}

// ---------------------------------------------------------------- stick

Rect TouchStick::screenZone() const {
    auto& in = world().input();
    // Each side is scaled on its own, so a zone covering the left half does so at any aspect
    // ratio. On 2560x1080, the default 640x720 zone becomes 1280x1080.
    float sx = static_cast<float>(in.screenWidth()) / kRefWidth,
          sy = static_cast<float>(in.screenHeight()) / kRefHeight;
    return {zone.x * sx, zone.y * sy, zone.width * sx, zone.height * sy};
}

void TouchStick::write(Vec2 v) {
    value_ = v;
    auto& in = world().input();
    if (!horizontalAxis.empty()) in.setAxis(horizontalAxis, v.x);
    if (!verticalAxis.empty()) in.setAxis(verticalAxis, v.y);
}

void TouchStick::release() {
    // An idle stick writes nothing, which leaves the axes free for other input.
    if (finger_ < 0) return;
    finger_ = -1;
    write(Vec2(0));
}

void TouchStick::sampleTouches(Input& in) {
    if (finger_ < 0) {
        Rect z = screenZone();
        for (auto& t : in.touches())
            if (t.phase == TouchPhase::Began && z.contains(t.position)) {
                finger_ = t.fingerId;
                origin_ = t.position;
                break;
            }
        // A touch claimed just now carries on below and writes zero, as it is still at its origin.
        if (finger_ < 0) return;
    }
    const Touch* t = findTouch(in, finger_);
    if (!t || ends(*t)) {
        release();
        return;
    }
    // Only the height scales the radius, so the stick reacts equally in all directions. At 1080
    // high, a radius of 100 is 150 pixels and a drag of 75 to the right gives 0.5.
    float r = radius * static_cast<float>(in.screenHeight()) / kRefHeight;
    Vec2 v = r > 0 ? (t->position - origin_) / r : Vec2(0);
    float len = glm::length(v);
    // Shortens long drags but keeps their direction: (1, 1) becomes about (0.71, 0.71).
    if (len > 1) v /= len;
    write(v);
}

// ---------------------------------------------------------------- look

bool TouchLook::freeTouch(Vec2 pos) const {
    auto* ui = world().system<UiSystem>();
    if (!ui) return true;
    if (ui->isPointerOverUi(pos)) return false;
    // Only enabled sticks reserve their zone. The cast skips other controls and empty references.
    for (auto& r : ui->touchControls())
        if (auto* s = dynamic_cast<TouchStick*>(r.get()); s && s->isActiveAndEnabled() && s->screenZone().contains(pos))
            return false;
    return true;
}

void TouchLook::turn(Vec2 d, float screenHeight) {
    if (d == Vec2(0) || screenHeight <= 0) return;
    // Scaling by height makes the turn independent of resolution: 54 pixels on a 1080-high screen
    // are 36 reference pixels, or 7.2 degrees at a sensitivity of 0.2.
    Vec2 ref = d * (kRefHeight / screenHeight);
    float yaw = ref.x * sensitivity;
    float pitch = (invertY ? ref.y : -ref.y) * sensitivity;
    Transform& cam = transform();
    Transform* target = yawTarget.get();
    // With a separate target, the yaw goes to it and the camera only pitches. A target that is the
    // camera itself is treated as unset, so the yaw is not applied twice.
    if (target && target != &cam) target->rotate(Vec3(0, yaw, 0), Space::World);
    Vec3 e = cam.localEulerAngles();
    // Ordering the limits keeps std::clamp valid if they are set the wrong way round.
    float lo = std::min(minPitch, maxPitch), hi = std::max(minPitch, maxPitch);
    float p = std::clamp(signedAngle(e.x) + pitch, lo, hi);
    cam.setLocalEulerAngles({p, (target && target != &cam) ? e.y : e.y + yaw, e.z});
}

void TouchLook::sampleTouches(Input& in) {
    float h = static_cast<float>(in.screenHeight());
    if (finger_ >= 0) {
        const Touch* t = findTouch(in, finger_);
        // A finger that vanished without an end is dropped, and the search below can claim a new
        // touch in the same call.
        if (!t) {
            finger_ = -1;
        } else {
            // Applied before the end check so that the last movement of a lifted finger still
            // counts.
            turn(t->deltaPosition, h);
            if (ends(*t)) finger_ = -1;
            return;
        }
    }
    for (auto& t : in.touches())
        if (t.phase == TouchPhase::Began && freeTouch(t.position)) {
            finger_ = t.fingerId;
            return;
        }
}

// Only settings are listed; the finger, origin and value belong to a drag in progress.
void TouchStick::describe(ClassInfo<TouchStick>& c) {
    FIELD(c, zone);
    FIELD(c, radius);
    FIELD(c, horizontalAxis);
    FIELD(c, verticalAxis);
}

void TouchLook::describe(ClassInfo<TouchLook>& c) {
    FIELD(c, yawTarget);
    FIELD(c, sensitivity);
    FIELD(c, minPitch);
    FIELD(c, maxPitch);
    FIELD(c, invertY);
}

}  // namespace engine
