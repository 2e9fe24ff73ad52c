/*
 * Copies doorOpenCarve into the carving flag of the object's own obstacle on every update, so a
 * direct change to carving lasts only until the next one.
 */
#include "game/enemies/enableDisableCarve.h"

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/scene/registry.h"

namespace game {

void enableDisableCarve::start() { Innerdoor = gameObject().getComponent<engine::NavMeshObstacle>(); }

void enableDisableCarve::update(float) {
    if (auto* o = Innerdoor.get()) o->carving = doorOpenCarve;
}

void enableDisableCarve::describe(engine::ClassInfo<enableDisableCarve>& c) {
    // Taken from its own object when it starts.
    FIELD(c, Innerdoor).optional();
    FIELD(c, doorOpenCarve);
}

}  // namespace game
