#include "game/creatures/CagedCrow.h"

#include "engine/scene/registry.h"

namespace game {

void CagedCrow::describe(engine::ClassInfo<CagedCrow>& c) {
    FIELD(c, burdoorIsOpen);
    FIELD(c, CrowStartEat);
    FIELD(c, playerSteal);
    FIELD(c, shootInBur);
}

}  // namespace game
