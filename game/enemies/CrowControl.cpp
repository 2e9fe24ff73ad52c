/*
 * Makes the crow's state known to the class registry, field by field.
 */
#include "game/enemies/CrowControl.h"

#include "engine/scene/registry.h"

namespace game {

void CrowControl::describe(engine::ClassInfo<CrowControl>& c) {
    FIELD(c, burdoorIsOpen);
    FIELD(c, CrowStartEat);
    FIELD(c, playerSteal);
}

}  // namespace game
