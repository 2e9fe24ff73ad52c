/*
 * Declares the scene keys "go" and "ref1" without tying either to a field.
 */
#include "game/house/ReferenceSampleComponent2.h"

#include "engine/scene/registry.h"
#include "game/house/ReferenceSampleComponent1.h"

namespace game {

void ReferenceSampleComponent2::describe(engine::ClassInfo<ReferenceSampleComponent2>& c) {
    c.sceneKey("go");
    c.sceneKey("ref1");
}

}  // namespace game
