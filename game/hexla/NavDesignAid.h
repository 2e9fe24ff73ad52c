#pragma once
// Components of the designers' navigation work that do nothing in the game: "MovoToNavMesh"
// (an agent it never moves), "NPCMovement" and "CalculatePathTest" (its path to `target` was
// drawn in the designers' view only).

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {
template <class T>
class ClassInfo;
class NavMeshAgent;
}  // namespace engine

namespace game {

class NavDesignAid : public engine::Component {
public:
    engine::Ref<engine::NavMeshAgent> navAgent;
    engine::Ref<engine::Transform> target;

    static void describe(engine::ClassInfo<NavDesignAid>& family);
};

}  // namespace game
