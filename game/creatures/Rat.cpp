#include "game/creatures/Rat.h"

#include "engine/scene/registry.h"

namespace game {

void Rat::describe(engine::ClassInfo<Rat>& c) { FIELD(c, Waittimer); }

}  // namespace game
