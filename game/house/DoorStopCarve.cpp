/*
 * Looks up the obstacle once at start, then copies doorOpenCarve to it on every update. Other code
 * therefore only sets the flag; without an obstacle the update does nothing.
 */
#include "game/house/DoorStopCarve.h"

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/scene/registry.h"

namespace game {

void DoorStopCarve::start() { Innerdoor = gameObject().getComponent<engine::NavMeshObstacle>(); }

void DoorStopCarve::update(float) {
    if (auto* o = Innerdoor.get()) o->carving = doorOpenCarve;
}

void DoorStopCarve::describe(engine::ClassInfo<DoorStopCarve>& c) {
    // Taken from its own object when it starts.
    FIELD(c, Innerdoor).optional();
    FIELD(c, doorOpenCarve);
}

}  // namespace game
