/*
 * Drops the object in motorhuv as a loose part the first time a collider tagged "car" enters this
 * trigger; the MotorhuvLoss flag, raised before the drop, makes later entries do nothing.
 */
#include "game/flow/motorhuvLoss.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/flow/looseCarPart.h"

namespace game {

void motorhuvLoss::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("car")) return;
    startRoutine(bonnetFalls());
}

engine::Routine motorhuvLoss::bonnetFalls() {
    if (!MotorhuvLoss) {
        MotorhuvLoss = true;
        dropLoosePart(motorhuv.get(), kPartGoneSeconds, true);
    }
    co_return;
}

void motorhuvLoss::describe(engine::ClassInfo<motorhuvLoss>& c) {
    FIELD(c, MotorhuvLoss);
    FIELD(c, motorhuv);
    METHOD(c, bonnetFalls);
}

}  // namespace game
