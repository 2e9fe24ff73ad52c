#include "game/items/PepperSprayHit.h"

#include "engine/core/game_object.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/hexla/EnemyAIHexla.h"

namespace game {

void PepperSprayHit::onParticleCollision(engine::GameObject& other) {
    if (!other.compareTag("hexla")) return;
    if (auto* ai = on<EnemyAIHexla>(hexla)) ai->blinded();
    setActive(HexlaClosetrigger, true);
}

void PepperSprayHit::describe(engine::ClassInfo<PepperSprayHit>& c) {
    FIELD(c, hexla);
    FIELD(c, HexlaClosetrigger);
}

}  // namespace game
