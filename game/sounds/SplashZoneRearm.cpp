/*
 * Activates the object in plaskTrigger whenever a collider tagged "Player" enters.
 */
#include "game/sounds/SplashZoneRearm.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void SplashZoneRearm::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // Activating is enough, since SplashZone clears its own flag before it switches off.
    if (engine::GameObject* zone = plaskTrigger.get()) zone->setActive(true);
}

void SplashZoneRearm::describe(engine::ClassInfo<SplashZoneRearm>& c) { FIELD(c, plaskTrigger); }

}  // namespace game
