#include "game/player/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/player/Footsteps.h"

namespace game {

using engine::Vec2;

JoystickShared& JoystickShared::of(engine::World& w) {
    if (auto* s = w.system<JoystickShared>()) return *s;
    return w.addSystem<JoystickShared>();
}

void Joystick::start() {
    if (engine::GameObject* cam = world().find("Main Camera")) footstepScriptHolder = cam->getComponent<Footsteps>();
    gui = gameObject().getComponent<engine::Image>();
    // A new pad joins the shared list at the next update of any pad.
    JoystickShared::of(world()).enumeratedJoysticks = false;

    const float w = static_cast<float>(world().input().screenWidth());
    const float h = static_cast<float>(world().input().screenHeight());
    defaultRect = {0.09f * w, 0.13f * h, 0.13f * w, 0.13f * w};
    engine::Vec3 p = transform().position();
    transform().setPosition({0, 0, p.z});

    if (touchPad) {
        if (gui.get() && gui.get()->hasSprite()) touchZone = defaultRect;
    } else {
        guiTouchOffset = {defaultRect.width * 0.5f, defaultRect.height * 0.5f};
        Vec2 corner{defaultRect.x, defaultRect.y};
        guiCenter = corner + guiTouchOffset;
        guiBoundary.min = corner - guiTouchOffset;
        guiBoundary.max = corner + guiTouchOffset;
    }
}

void Joystick::update(float dt) {
    JoystickShared& shared = JoystickShared::of(world());
    if (!shared.enumeratedJoysticks) {
        shared.joysticks.clear();
        for (Joystick* j : world().findObjectsOfType<Joystick>()) shared.joysticks.emplace_back(j);
        shared.enumeratedJoysticks = true;
    }

    if (tapTimeWindow > 0) {
        tapTimeWindow -= dt;
        callFootsteps(true);
        havestopped = false;
    } else {
        tapCount = 0;
    }

    const auto& touches = world().input().touches();
    if (touches.empty()) {
        ResetJoystick();
    } else {
        for (const engine::Touch& t : touches) {
            // Only a finger that lands inside the zone is latched: one that lands outside and is
            // dragged in stays free, and two fingers inside the zone cannot steal the latch from
            // each other every frame (each steal would count a tap and jump the position).
            if (touchPad && t.phase == engine::TouchPhase::Began && touchZone.contains(t.position) &&
                lastFingerId != t.fingerId) {
                if (engine::Image* img = gui.get()) img->setAlpha(0.15f);
                lastFingerId = t.fingerId;
                fingerDownPos = t.position;
                fingerDownTime = static_cast<float>(world().time().time);
                if (tapTimeWindow > 0) {
                    ++tapCount;
                } else {
                    tapCount = 1;
                    tapTimeWindow = shared.tapTimeDelta;
                }
                // The list holds handles: a pad gone since it was built is skipped.
                for (auto& ref : shared.joysticks)
                    if (Joystick* other = ref.get(); other && other != this) other->LatchedFinger(t.fingerId);
            }
            if (lastFingerId == t.fingerId) {
                // The touch's own count only counts inside the pad's tap window: a finger held
                // past it would otherwise bring back a count of 2 when it lifts, and the
                // controller would jump a second time on one double tap.
                if (tapTimeWindow > 0 && t.tapCount > tapCount) tapCount = t.tapCount;
                if (touchPad) {
                    position.x = std::clamp((t.position.x - fingerDownPos.x) / (touchZone.width * 0.5f), -1.0f, 1.0f);
                    position.y = std::clamp((t.position.y - fingerDownPos.y) / (touchZone.height * 0.5f), -1.0f, 1.0f);
                }
                if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) ResetJoystick();
            }
        }
    }

    auto dead = [this](float& v, float zone) {
        if (std::fabs(v) < zone)
            v = 0;
        else if (normalize)
            v = std::copysign((std::fabs(v) - zone) / (1 - zone), v);
    };
    dead(position.x, deadZone.x);
    dead(position.y, deadZone.y);
}

void Joystick::LatchedFinger(int fingerId) {
    if (lastFingerId == fingerId) ResetJoystick();
}

void Joystick::ResetJoystick() {
    if (!havestopped) {
        havestopped = true;
        callFootsteps(false);
    }
    lastFingerId = -1;
    position = Vec2(0);
    fingerDownPos = Vec2(0);
    if (engine::Image* img = gui.get(); touchPad && img) img->setAlpha(0.025f);
}

void Joystick::Disable() {
    gameObject().setActive(false);
    if (auto* s = world().system<JoystickShared>()) s->enumeratedJoysticks = false;
}

void Joystick::callFootsteps(bool walk) {
    Footsteps* f = footstepScriptHolder.get();
    if (!f) return;
    if (walk)
        f->walk();
    else
        f->stopwalk();
}

void Joystick::describe(engine::ClassInfo<Joystick>& c) {
    // Optional: what is found at start, what nothing reads, and the set pieces the house may lack.
    FIELD(c, touchPad);
    FIELD(c, touchZone);
    FIELD(c, deadZone);
    FIELD(c, normalize);
    FIELD(c, position);
    FIELD(c, tapCount);
    FIELD(c, havestopped);
    FIELD(c, joystickRing).optional();
    FIELD(c, footstepScriptHolder).optional();  // "Main Camera", found when the pad starts
    FIELD(c, JoystickBase).optional();
    FIELD(c, joystickCircle).optional();
    METHOD(c, LatchedFinger);
    METHOD(c, ResetJoystick);
    METHOD(c, Disable);
}

}  // namespace game
