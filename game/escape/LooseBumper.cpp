/*
 * Hands its own object to dropLoosePart when something tagged "Player" enters the trigger; other
 * colliders, the car's included, are ignored.
 */
#include "game/escape/LooseBumper.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/escape/loose_car_part.h"

namespace game {

void LooseBumper::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    dropLoosePart(&gameObject(), kGoneSeconds, false);
}

void LooseBumper::describe(engine::ClassInfo<LooseBumper>&) {}

}  // namespace game
