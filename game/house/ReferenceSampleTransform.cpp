#include "game/house/ReferenceSampleTransform.h"

#include "engine/scene/registry.h"

namespace game {

void ReferenceSampleTransform::describe(engine::ClassInfo<ReferenceSampleTransform>& c) { FIELD(c, t); }

}  // namespace game
