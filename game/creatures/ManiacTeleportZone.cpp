#include "game/creatures/ManiacTeleportZone.h"

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void ManiacTeleportZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Maniac")) return;
    engine::GameObject* nos = NOS.get();
    engine::Transform* to = teleportPointNOS.get();
    if (!nos || !to) return;
    // An agent walking on would put it back where it stood: the agent is moved with it.
    if (auto* agent = nos->getComponent<engine::NavMeshAgent>(); agent && agent->isActiveAndEnabled())
        agent->warp(to->position());
    else
        nos->transform().setPosition(to->position());
}

void ManiacTeleportZone::describe(engine::ClassInfo<ManiacTeleportZone>& c) {
    FIELD(c, teleportPointNOS);
    FIELD(c, NOS);
}

}  // namespace game
