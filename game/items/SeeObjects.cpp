/*
 * Turns a click into the pickUp flag on the ray; nothing is picked up here, and an empty
 * handHolder drops the press.
 */
#include "game/items/SeeObjects.h"

#include "engine/scene/registry.h"
#include "game/items/PickUp.h"

namespace game {

void SeeObjects::PickUpButton() {
    log("Testing New Click");
    if (PickUp* ray = handHolder.get()) ray->pickUp = true;
}

void SeeObjects::describe(engine::ClassInfo<SeeObjects>& c) {
    FIELD(c, handHolder);
    METHOD(c, PickUpButton);
}

}  // namespace game
