/*
 * Registers one class under three configuration names with the same five fields. The set-up
 * callback is empty, so the three beds do not differ here.
 */
#include "game/enemies/BedEyes.h"

#include "engine/scene/registry.h"
#include "engine/ui/touch_controls.h"

namespace game {

void BedEyes::describe(engine::ClassInfo<BedEyes>& family) {
    // One class for the three beds' views.
    for (const char* name : {"bedEyes", "bedEyes2", "bedEyes3"}) {
        auto& c = family.configuration(name, [](BedEyes&) {});
        FIELD(c, lookAtHexla);
        FIELD(c, hexla).optional();
        FIELD(c, speed);
        FIELD(c, playerStopscript).optional();
        FIELD(c, playerStop).optional();
    }
}

}  // namespace game
