/*
 * Registers one class under three configuration names, each with an empty set-up function; the two
 * references are marked optional and belong to one configuration each.
 */
#include "game/hexla/NavDesignAid.h"

#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/registry.h"

namespace game {

void NavDesignAid::describe(engine::ClassInfo<NavDesignAid>& family) {
    FIELD(family.configuration("MovoToNavMesh", [](NavDesignAid&) {}), navAgent).optional();
    family.configuration("NPCMovement", [](NavDesignAid&) {});
    FIELD(family.configuration("CalculatePathTest", [](NavDesignAid&) {}), target).optional();
}

}  // namespace game
