/*
 * Marks its object to survive scene loads; unlike SensitivityHolder, it leaves other copies alone.
 */
#include "game/player/UnusedSensitivityHolder.h"

#include "engine/core/world.h"

namespace game {

void UnusedSensitivityHolder::awake() { world().dontDestroyOnLoad(&gameObject()); }

void UnusedSensitivityHolder::describe(engine::ClassInfo<UnusedSensitivityHolder>&) {}

}  // namespace game
