/*
 * Drops the object it sits on when a collider tagged "Player" enters the trigger, with
 * kGoneSeconds as the delay handed to dropLoosePart.
 */
#include "game/flow/carbumberTrigger.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/flow/looseCarPart.h"

namespace game {

void carbumberTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    dropLoosePart(&gameObject(), kGoneSeconds, false);
}

void carbumberTrigger::describe(engine::ClassInfo<carbumberTrigger>&) {}

}  // namespace game
