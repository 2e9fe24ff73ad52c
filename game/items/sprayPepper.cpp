/*
 * Registers the five fields of sprayPepper by name; it adds no behaviour of its own.
 */
#include "game/items/sprayPepper.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

void sprayPepper::describe(engine::ClassInfo<sprayPepper>& c) {
    FIELD(c, spray);
    FIELD(c, soundHolder);
    FIELD(c, btn1);
    FIELD(c, sprayTime);
    FIELD(c, checkSpray);
}

}  // namespace game
