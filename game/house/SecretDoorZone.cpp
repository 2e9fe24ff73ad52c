/*
 * Opens the secret door when a collider tagged "Player" enters: the clip plays, the sound's object
 * is activated and the trigger's holder is destroyed.
 */
#include "game/house/SecretDoorZone.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"

namespace game {

void SecretDoorZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    Clips(door.get()).play("SecretDoorOpen");
    setActive(doorljud, true);
    // This comes last, after the zone has used its other references.
    if (engine::GameObject* holder = doorTrigger.get()) world().destroy(holder);
}

void SecretDoorZone::describe(engine::ClassInfo<SecretDoorZone>& c) {
    FIELD(c, door).plays({"SecretDoorOpen"});
    FIELD(c, doorljud);
    FIELD(c, doorTrigger);
}

}  // namespace game
