/*
 * Adds no members to the registration; the merge runs in the inherited start.
 */
#include "game/house/CombineMesh2.h"

#include "game/house/CombineMesh.h"

namespace game {

void CombineMesh2::describe(engine::ClassInfo<CombineMesh2>&) {}

}  // namespace game
