/*
 * Declares two scene keys without a field behind them and one optional reference.
 */
#include "game/player/HealthBarStretch.h"

#include "engine/scene/registry.h"

namespace game {

void HealthBarStretch::describe(engine::ClassInfo<HealthBarStretch>& c) {
    c.sceneKey("scaledWidth");
    c.sceneKey("scaledHeight");
    FIELD(c, gui).optional();
}

}  // namespace game
