/*
 * Removes its object after a countdown that stands still until destroyBrokenCardorr is set. With 2
 * seconds left and a dt of 0.5, the fourth update destroys it.
 */
#include "game/flow/destroyCarDoor.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"

namespace game {

void destroyCarDoor::update(float dt) {
    if (!destroyBrokenCardorr) return;
    brokenCardoorTimer -= dt;
    if (brokenCardoorTimer <= 0) world().destroy(&gameObject());
}

void destroyCarDoor::describe(engine::ClassInfo<destroyCarDoor>& c) {
    FIELD(c, brokenCardoorTimer);
    FIELD(c, destroyBrokenCardorr);
}

}  // namespace game
