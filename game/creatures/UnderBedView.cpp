#include "game/creatures/UnderBedView.h"

#include "engine/scene/registry.h"
#include "engine/ui/touch_controls.h"

namespace game {

void UnderBedView::describe(engine::ClassInfo<UnderBedView>& family) {
    // One class for the three beds' views.
    for (const char* name : {"bedEyes", "bedEyes2", "bedEyes3"}) {
        auto& c = family.configuration(name, [](UnderBedView&) {});
        FIELD(c, lookAtHexla);
        FIELD(c, hexla).optional();
        FIELD(c, speed);
        FIELD(c, playerStopscript).optional();
        FIELD(c, playerStop).optional();
    }
}

}  // namespace game
