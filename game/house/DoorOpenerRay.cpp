/*
 * Casts a ray on each update and switches the button by the tag of what it hits.
 */
#include "game/house/DoorOpenerRay.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scene/registry.h"
#include "game/common/layers.h"
#include "game/common/parts.h"

namespace game {

void DoorOpenerRay::update(float) {
    engine::GameObject* origin = yellowRay1.get();
    if (!origin) return;
    Hit hit;
    engine::Transform& t = origin->transform();
    bool seen = raycast(world(), t.position(), t.forward(), kRayLength, hit, layers::kDefaultRaycast);
    engine::GameObject* button = hitDoorButton.get();
    if (!button) return;
    // An object with some other tag matches neither branch, so the button keeps its last state.
    // The test of seen comes first in both, so hit.object is read only after a hit.
    if (seen && hit.object->compareTag("dooropener"))
        button->setActive(true);
    else if (!seen || hit.object->compareTag("Untagged"))
        button->setActive(false);
}

void DoorOpenerRay::describe(engine::ClassInfo<DoorOpenerRay>& c) {
    FIELD(c, yellowRay1);
    FIELD(c, hitDoorButton);
}

}  // namespace game
