/*
 * Fires once: the first collider tagged Player sets off the scare, and the zone then switches its
 * own object off.
 */
#include "game/creatures/BatsZone.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/common/parts.h"
#include "game/creatures/FollowerFigure.h"

namespace game {

void BatsZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    // The figure is optional, so the bats come on whether or not one is there.
    if (FollowerFigure* figure = NOS.get()) figure->toldWherePlayerIs();
    setActive(bats, true);
    setActive(nextTrigger, true);
    gameObject().setActive(false);
}

void BatsZone::describe(engine::ClassInfo<BatsZone>& c) {
    FIELD(c, NOS).optional();
    FIELD(c, nextTrigger).optional();
    FIELD(c, bats);
}

}  // namespace game
