/*
 * When the player enters, the zone reports a noise to the brain, hands it the marker object, and
 * plays its sound.
 */
#include "game/hexla/HearingZone.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/hexla/EnemyAIHexla.h"

namespace game {

void HearingZone::start() { source_.bind(&gameObject()); }

void HearingZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // A zone switched on with the player inside it is entered before it has started.
    if (!source_.get()) source_.bind(&gameObject());
    // Without a brain the sound still plays.
    if (EnemyAIHexla* ai = Hexla.get()) {
        ai->hearNoise(false, false);
        engine::Transform* marker = spawnObject.get();
        // The position and rotation are the zone's own, not the player's, and a missing marker is
        // passed on as null.
        ai->keepMarker(marker ? &marker->gameObject() : nullptr, transform().position(), transform().rotation());
    }
    source_.playOneShot(PlayerLjud);
}

void HearingZone::describe(engine::ClassInfo<HearingZone>& c) {
    FIELD(c, Hexla);
    FIELD(c, spawnObject);
    FIELD(c, PlayerLjud);
}

}  // namespace game
