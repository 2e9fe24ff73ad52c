#include "game/creatures/FollowerFigure.h"

#include "engine/scene/registry.h"

namespace game {

void FollowerFigure::describe(engine::ClassInfo<FollowerFigure>& c) { FIELD(c, playerHiding); }

}  // namespace game
