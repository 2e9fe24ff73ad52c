/*
 * Describes the fields of the agent and obstacle components to their ClassInfo and adds both
 * classes to the registry it is given.
 */
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/navigation.h"
#include "engine/scene/registry.h"

namespace engine {

void NavMeshAgent::describe(ClassInfo<NavMeshAgent>& c) {
    FIELD(c, speed);
    FIELD(c, acceleration);
    FIELD(c, angularSpeed);
    FIELD(c, stoppingDistance);
    FIELD(c, baseOffset);
    FIELD(c, isStopped);
}

void NavMeshObstacle::describe(ClassInfo<NavMeshObstacle>& c) {
    FIELD(c, shape);
    FIELD(c, center);
    FIELD(c, size);
    FIELD(c, radius);
    FIELD(c, height);
    FIELD(c, carving);
    // A carved obstacle of unchanged shape is cut again only when it moves, resizes or turns by
    // more than this; negatives count as 0.
    FIELD(c, moveThreshold);
}

void registerNavClasses(Registry& r) {
    r.add<NavMeshAgent>();
    r.add<NavMeshObstacle>();
}

}  // namespace engine
