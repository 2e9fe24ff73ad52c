/*
 * Declares the scene key "go" without tying it to a field.
 */
#include "game/house/ReferenceSampleComponent1.h"

#include "engine/scene/registry.h"

namespace game {

void ReferenceSampleComponent1::describe(engine::ClassInfo<ReferenceSampleComponent1>& c) { c.sceneKey("go"); }

}  // namespace game
