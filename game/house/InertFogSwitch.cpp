/*
 * Registers nothing, since the component has no fields or behaviour.
 */
#include "game/house/InertFogSwitch.h"

namespace game {

void InertFogSwitch::describe(engine::ClassInfo<InertFogSwitch>&) {}

}  // namespace game
