/*
 * Lowers a hint text a little each frame until its timer runs out, then puts it back at its rest
 * height and hides it. To show it again, a user activates the object and sets travelDown, without
 * which update does nothing. DestroyText instead removes its object for good after one wait.
 */
#include "game/shell/SlidingHint.h"

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void SlidingHint::rest() {
    engine::Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, restHeight, p.z});
}

void SlidingHint::start() {
    rest();
    travelDown = true;
}

void SlidingHint::update(float dt) {
    if (!travelDown) return;
    timer -= dt;
    engine::Vec3 p = transform().localPosition();
    // The step is per frame and not scaled by dt: at 60 frames a second, three seconds lower the
    // text by about 0.18.
    transform().setLocalPosition({p.x, p.y - kStep, p.z});
    if (timer < 0) {
        travelDown = false;
        // Refilled before the object is hidden, so the next showing gets its full time.
        timer = kShowSeconds;
        rest();
        gameObject().setActive(false);
    }
}

void SlidingHint::describe(engine::ClassInfo<SlidingHint>& family) {
    auto& first = family.configuration("TextInactivate", [](SlidingHint& t) { t.restHeight = 14.15f; });
    auto& second = family.configuration("TextInactive2", [](SlidingHint& t) { t.restHeight = 14.27f; });
    for (auto* c : {&first, &second}) {
        FIELD(*c, travelDown);
        FIELD(*c, timer);
    }
}

engine::Routine DestroyText::destroyLater() {
    co_await engine::wait(3.0f);
    world().destroy(&gameObject());
}

void DestroyText::start() { startRoutine(destroyLater()); }

void DestroyText::describe(engine::ClassInfo<DestroyText>&) {}

}  // namespace game
