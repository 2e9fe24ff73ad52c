/*
 * Counts down only while destroyBrokenCardorr is set, from 20 seconds by default, then has the
 * world destroy the object and this component with it.
 */
#include "game/escape/FallenCarDoor.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void FallenCarDoor::update(float dt) {
    if (!destroyBrokenCardorr) return;
    brokenCardoorTimer -= dt;
    if (brokenCardoorTimer <= 0) world().destroy(&gameObject());
}

void FallenCarDoor::describe(engine::ClassInfo<FallenCarDoor>& c) {
    FIELD(c, brokenCardoorTimer);
    FIELD(c, destroyBrokenCardorr);
}

}  // namespace game
