/*
 * Slides a text down from its rest height while travelDown is set, then puts it back and switches
 * its object off. A second component destroys its object 3 s after it starts.
 */
#include "game/shell/TextInactivate.h"

#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void TextInactivate::rest() {
    engine::Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, restHeight, p.z});
}

void TextInactivate::start() {
    rest();
    travelDown = true;
}

void TextInactivate::update(float dt) {
    if (!travelDown) return;
    timer -= dt;
    engine::Vec3 p = transform().localPosition();
    // The height drops by kStep each update; the timer alone decides when the slide ends.
    transform().setLocalPosition({p.x, p.y - kStep, p.z});
    if (timer < 0) {
        travelDown = false;
        // Timer and height are restored before the object goes inactive, so the next showing
        // begins from the full time and the rest height.
        timer = kShowSeconds;
        rest();
        gameObject().setActive(false);
    }
}

void TextInactivate::describe(engine::ClassInfo<TextInactivate>& family) {
    // Both names share all the code and differ only in rest height, 14.15 against 14.27.
    auto& first = family.configuration("TextInactivate", [](TextInactivate& t) { t.restHeight = 14.15f; });
    auto& second = family.configuration("TextInactive2", [](TextInactivate& t) { t.restHeight = 14.27f; });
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
