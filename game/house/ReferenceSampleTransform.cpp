/*
 * Declares the scene key "t" without tying it to a field.
 */
#include "game/house/ReferenceSampleTransform.h"

#include "engine/scene/registry.h"

namespace game {

void ReferenceSampleTransform::describe(engine::ClassInfo<ReferenceSampleTransform>& c) { c.sceneKey("t"); }

}  // namespace game
