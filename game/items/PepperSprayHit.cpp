/*
 * Filters particle hits by the "hexla" tag, then notifies the assigned ChaseRecord and enables the
 * trigger object.
 */
#include "game/items/PepperSprayHit.h"

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"
#include "game/common/parts.h"

namespace game {

void PepperSprayHit::onParticleCollision(engine::GameObject& other) {
    if (!other.compareTag("hexla")) return;
    // The record comes from the hexla reference, not from the object hit.
    if (auto* ai = on<ChaseRecord>(hexla)) ai->sprayedWithPepper();
    setActive(HexlaClosetrigger, true);
}

void PepperSprayHit::describe(engine::ClassInfo<PepperSprayHit>& c) {
    FIELD(c, hexla);
    FIELD(c, HexlaClosetrigger);
}

}  // namespace game
