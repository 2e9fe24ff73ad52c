/*
 * Shows the empty text on request and hides it again from update once the timer has passed
 * kTextSeconds; sprayCounter is only stored here.
 */
#include "game/items/SprayCharges.h"

#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void SprayCharges::checkingSpray() {
    // A repeated call starts the 3 s over instead of adding to them.
    textTimer = 0;
    setActive(sprayEmptyText, true);
    textTimerOnOff = true;
}

void SprayCharges::update(float dt) {
    if (!textTimerOnOff) return;
    textTimer += dt;
    if (textTimer > kTextSeconds) {
        textTimerOnOff = false;
        textTimer = 0;
        setActive(sprayEmptyText, false);
    }
}

void SprayCharges::describe(engine::ClassInfo<SprayCharges>& c) {
    FIELD(c, sprayEmptyText);
    FIELD(c, sprayCounter);
    FIELD(c, textTimerOnOff);
    FIELD(c, textTimer);
    METHOD(c, checkingSpray);
}

}  // namespace game
