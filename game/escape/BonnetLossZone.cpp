/*
 * When a collider tagged "car" enters, a routine drops the bonnet, and a flag keeps that to one
 * time.
 */
#include "game/escape/BonnetLossZone.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/escape/loose_car_part.h"

namespace game {

void BonnetLossZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("car")) return;
    startRoutine(bonnetFalls());
}

engine::Routine BonnetLossZone::bonnetFalls() {
    // Set before the drop, so a second car collider entering later does nothing.
    if (!MotorhuvLoss) {
        MotorhuvLoss = true;
        dropLoosePart(motorhuv.get(), kPartGoneSeconds, true);
    }
    // Makes this function a coroutine although it waits for nothing.
    co_return;
}

void BonnetLossZone::describe(engine::ClassInfo<BonnetLossZone>& c) {
    FIELD(c, MotorhuvLoss);
    FIELD(c, motorhuv);
    METHOD(c, bonnetFalls);
}

}  // namespace game
