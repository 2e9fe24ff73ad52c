/*
 * Counts down only while the bats are shown, then hides them and refills the clock so that the
 * next showing lasts equally long.
 */
#include "game/creatures/BatsFlight.h"

#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void BatsFlight::start() { timer = kFlight; }

void BatsFlight::update(float dt) {
    if (!activeSelf(bats)) return;
    timer -= dt;
    if (timer < 0) {
        timer = kFlight;
        setActive(bats, false);
    }
}

void BatsFlight::describe(engine::ClassInfo<BatsFlight>& c) {
    FIELD(c, bats);
    FIELD(c, timer);
}

}  // namespace game
