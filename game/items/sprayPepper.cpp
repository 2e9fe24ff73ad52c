#include "game/items/sprayPepper.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

void sprayPepper::describe(engine::ClassInfo<sprayPepper>& c) {
    c.field("spray", &sprayPepper::spray)
        .field("soundHolder", &sprayPepper::soundHolder)
        .field("btn1", &sprayPepper::btn1)
        .field("sprayTime", &sprayPepper::sprayTime)
        .field("checkSpray", &sprayPepper::checkSpray);
}

}  // namespace game
