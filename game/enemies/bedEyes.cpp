/*
 * Registers five fields by name in the component's class info, which lets them be found by string;
 * nothing here acts on them.
 */
#include "game/enemies/bedEyes.h"

#include "engine/input/touch_controls.h"
#include "engine/scene/registry.h"

namespace game {

void bedEyes::describe(engine::ClassInfo<bedEyes>& c) {
    c.field("lookAtHexla", &bedEyes::lookAtHexla)
        .field("hexla", &bedEyes::hexla)
        .field("speed", &bedEyes::speed)
        .field("playerStopscript", &bedEyes::playerStopscript)
        .field("playerStop", &bedEyes::playerStop);
}

}  // namespace game
