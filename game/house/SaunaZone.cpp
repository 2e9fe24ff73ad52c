/*
 * Passes trigger entries and exits on to the chase record, keeping no state of its own besides the
 * reference. The collider's tag picks the call: "Player" reports where the player is, "hexla"
 * where she is.
 */
#include "game/house/SaunaZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/hexla_verbs.h"

namespace game {

void SaunaZone::onTriggerEnter(engine::Collider& other) {
    ChaseRecord* brain = hexla.get();
    // With no record to tell, the event is dropped.
    if (!brain) return;
    if (other.gameObject().compareTag("Player")) brain->playerInSauna(true);
    if (other.gameObject().compareTag("hexla")) brain->enteredSauna();
}

void SaunaZone::onTriggerExit(engine::Collider& other) {
    ChaseRecord* brain = hexla.get();
    if (!brain) return;
    if (other.gameObject().compareTag("Player")) brain->playerInSauna(false);
    if (other.gameObject().compareTag("hexla")) brain->leftSauna();
}

void SaunaZone::describe(engine::ClassInfo<SaunaZone>& c) { FIELD(c, hexla); }

}  // namespace game
