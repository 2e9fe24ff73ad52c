/*
 * Turns a button click into the pickUp flag on the referenced InteractionRay.
 */
#include "game/items/PickUpButtonHandler.h"

#include "engine/scene/registry.h"
#include "game/items/InteractionRay.h"

namespace game {

void PickUpButtonHandler::PickUpButton() {
    log("Testing New Click");
    // Only the flag is set here; with no ray assigned the click just logs.
    if (InteractionRay* ray = handHolder.get()) ray->pickUp = true;
}

void PickUpButtonHandler::describe(engine::ClassInfo<PickUpButtonHandler>& c) {
    FIELD(c, handHolder);
    METHOD(c, PickUpButton);
}

}  // namespace game
