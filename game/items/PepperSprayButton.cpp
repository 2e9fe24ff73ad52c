#include "game/items/PepperSprayButton.h"

#include "engine/scene/registry.h"
#include "engine/ui/elements.h"

namespace game {

void PepperSprayButton::describe(engine::ClassInfo<PepperSprayButton>& c) {
    // The drop of the spray switches off what a spray left on; the rest waits for its behaviour.
    FIELD(c, spray);
    FIELD(c, soundHolder);
    FIELD(c, btn1).optional();
    FIELD(c, sprayTime);
    FIELD(c, checkSpray).optional();
}

}  // namespace game
