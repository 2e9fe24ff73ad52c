#include "game/enemies/CrowControl.h"

#include "engine/scene/registry.h"

namespace game {

void CrowControl::describe(engine::ClassInfo<CrowControl>& c) {
    c.field("burdoorIsOpen", &CrowControl::burdoorIsOpen)
        .field("CrowStartEat", &CrowControl::CrowStartEat)
        .field("playerSteal", &CrowControl::playerSteal);
}

}  // namespace game
