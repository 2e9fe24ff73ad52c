#include "game/register.h"

#include "engine/scene/registry.h"

namespace game {

void registerAll(engine::Registry& r) { (void)r; }

}  // namespace game
