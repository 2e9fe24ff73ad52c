/*
 * Raises the flag when a collider tagged Player enters and lowers it when one leaves. It keeps no
 * count, so the latest event decides.
 */
#include "game/hexla/PresenceZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void PresenceZone::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) Onvinden = true;
}

void PresenceZone::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) Onvinden = false;
}

void PresenceZone::describe(engine::ClassInfo<PresenceZone>& c) { FIELD(c, Onvinden); }

}  // namespace game
