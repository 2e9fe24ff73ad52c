/*
 * Activates the object in plaskTrigger when a collider tagged Player enters; it never deactivates
 * it, and an empty reference makes the entry do nothing.
 */
#include "game/house/activatePlaskTrigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

void activatePlaskTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    if (engine::GameObject* zone = plaskTrigger.get()) zone->setActive(true);
}

void activatePlaskTrigger::describe(engine::ClassInfo<activatePlaskTrigger>& c) { FIELD(c, plaskTrigger); }

}  // namespace game
