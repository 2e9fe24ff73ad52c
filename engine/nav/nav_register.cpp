#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/navigation.h"
#include "engine/scene/registry.h"

namespace engine {

void registerNavClasses(Registry& r) {
    r.add<NavMeshAgent>("NavMeshAgent")
        .field("speed", &NavMeshAgent::speed)
        .field("acceleration", &NavMeshAgent::acceleration)
        .field("angularSpeed", &NavMeshAgent::angularSpeed)
        .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .field("baseOffset", &NavMeshAgent::baseOffset)
        .field("isStopped", &NavMeshAgent::isStopped);
    r.add<NavMeshObstacle>("NavMeshObstacle")
        .field("shape", &NavMeshObstacle::shape)
        .field("center", &NavMeshObstacle::center)
        .field("size", &NavMeshObstacle::size)
        .field("radius", &NavMeshObstacle::radius)
        .field("height", &NavMeshObstacle::height)
        .field("carving", &NavMeshObstacle::carving)
        .field("moveThreshold", &NavMeshObstacle::moveThreshold);
}

}  // namespace engine
