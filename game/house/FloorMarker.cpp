/*
 * Writes the player's floor into the shared PlayerFloorRecord on entry; without a record, or for
 * other objects, nothing changes.
 */
#include "game/house/FloorMarker.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/player/PlayerFloorRecord.h"

namespace game {

void FloorMarker::onTriggerEnter(engine::Collider& other) {
    PlayerFloorRecord* record = gameController.get();
    if (!record || !other.gameObject().compareTag("Player")) return;
    // Writing all three flags clears the previous floor: a zone with floor 2 leaves false, true,
    // false.
    record->playerFloor1 = floor == 1;
    record->playerFloor2 = floor == 2;
    record->playerFloor3 = floor == 3;
}

void FloorMarker::describe(engine::ClassInfo<FloorMarker>& family) {
    for (int n = 1; n <= 3; ++n) {
        auto& c = family.configuration("floor" + std::to_string(n) + "Trigger", [n](FloorMarker& m) { m.floor = n; });
        FIELD(c, gameController);
    }
}

}  // namespace game
