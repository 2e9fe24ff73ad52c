/*
 * Hides the hint text once its clock has run past kShown; showHint sets the clock going, and
 * update advances it and stops it.
 */
#include "game/house/RemoteHintTimer.h"

#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

// The clock restarts from 0, so a second call 2 s after the first keeps the text until just past 5
// s.
void RemoteHintTimer::showHint() {
    textTimer = 0;
    textTimerOnOff = true;
}

void RemoteHintTimer::update(float dt) {
    if (!textTimerOnOff) return;
    textTimer += dt;
    if (textTimer > kShown) {
        textTimerOnOff = false;
        textTimer = 0;
        setActive(needToGetCloserText, false);
    }
}

void RemoteHintTimer::describe(engine::ClassInfo<RemoteHintTimer>& c) {
    FIELD(c, needToGetCloserText);
    FIELD(c, textTimerOnOff);
    FIELD(c, textTimer);
}

}  // namespace game
