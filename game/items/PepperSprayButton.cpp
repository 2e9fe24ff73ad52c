/*
 * Turns button presses into timed sprays. OnButtonClick checks the shared charge count, switches
 * the effect and sound on and starts time(), which switches them off again; sprayTime marks the
 * span between and blocks a second start.
 */
#include "game/items/PepperSprayButton.h"

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "engine/ui/elements.h"
#include "game/common/parts.h"
#include "game/items/SprayCharges.h"

namespace game {

void PepperSprayButton::start() {
    if (engine::Button* b = btn1.get()) b->onClick.add(*this, [this] { OnButtonClick(); });
    sprayTime = false;
}

void PepperSprayButton::OnButtonClick() {
    SprayCharges* charges = checkSpray.get();
    if (!charges) return;
    if (charges->sprayCounter > 0) {
        if (sprayTime) return;  // a press during a spray is ignored and costs nothing
        setActive(spray, true);
        sprayTime = true;
        setActive(soundHolder, true);
        // Paid when the spray starts, so one cut short still costs its charge.
        charges->sprayCounter -= 1;
        startRoutine(time());
    } else {
        charges->checkingSpray();
    }
}

engine::Routine PepperSprayButton::time() {
    co_await engine::wait(kSpraySeconds);
    // Undoes what OnButtonClick switched on and lets the next press spray again.
    setActive(spray, false);
    sprayTime = false;
    setActive(soundHolder, false);
}

void PepperSprayButton::describe(engine::ClassInfo<PepperSprayButton>& c) {
    FIELD(c, spray);
    FIELD(c, soundHolder);
    FIELD(c, btn1);
    FIELD(c, sprayTime);
    FIELD(c, checkSpray);
    METHOD(c, OnButtonClick);
    METHOD(c, time);
}

}  // namespace game
