#include "game/player/HealthBarStretch.h"

#include "engine/scene/registry.h"

namespace game {

void HealthBarStretch::describe(engine::ClassInfo<HealthBarStretch>& c) {
    FIELD(c, scaledWidth);
    FIELD(c, scaledHeight);
    FIELD(c, gui).optional();
}

}  // namespace game
