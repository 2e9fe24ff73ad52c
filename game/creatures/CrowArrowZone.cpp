/*
 * Answers an arrow in one of two ways, chosen by atBowl_, which the registered configuration sets.
 */
#include "game/creatures/CrowArrowZone.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/creatures/CagedCrow.h"

namespace game {

void CrowArrowZone::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("arrow")) return;
    if (!atBowl_) {
        // This only raises a flag; the crow reacts in its own update(), later if it is out
        // feeding.
        if (CagedCrow* c = crow.get()) c->cageShot();
    } else if (auto* s = Source(&gameObject()).get()) {
        s->playOneShot(crowShootLjud, CagedCrow::kCryVolume);
    }
}

void CrowArrowZone::describe(engine::ClassInfo<CrowArrowZone>& family) {
    // Each configuration registers just the one field its branch reads.
    FIELD(family.configuration("crowArrowShot", [](CrowArrowZone& z) { z.atBowl_ = false; }), crow);
    FIELD(family.configuration("crowArrowShotEat", [](CrowArrowZone& z) { z.atBowl_ = true; }), crowShootLjud);
}

}  // namespace game
