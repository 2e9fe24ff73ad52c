#include "game/creatures/SpiderHatchButton.h"

#include "engine/scene/registry.h"

namespace game {

void SpiderHatchButton::describe(engine::ClassInfo<SpiderHatchButton>& c) { METHOD(c, closeSpiderlucka); }

}  // namespace game
