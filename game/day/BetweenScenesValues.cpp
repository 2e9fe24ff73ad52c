/*
 * Marks its own object, on waking, to outlive scene loads.
 */
#include "game/day/BetweenScenesValues.h"

#include "engine/core/world.h"

namespace game {

void BetweenScenesValues::awake() { world().dontDestroyOnLoad(&gameObject()); }

}  // namespace game
