/*
 * Keeps one side flag of a SlidingTile in step with the trigger events: both handlers count tagged
 * colliders and pass the result to setFree, which picks the flag by side.
 */
#include "game/house/TileSideProbe.h"

#include <tuple>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/house/SlidingTile.h"

namespace game {

void TileSideProbe::setFree(bool free) {
    SlidingTile* t = tile.get();
    if (!t) return;
    switch (side) {
        case Side::Up:
            t->Upp = free;
            break;
        case Side::H:
            t->H = free;
            break;
        case Side::Down:
            t->Ner = free;
            break;
        case Side::V:
            t->V = free;
            break;
    }
}

void TileSideProbe::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("platta")) return;
    ++inside_;
    setFree(false);
}

void TileSideProbe::onTriggerExit(engine::Collider& other) {
    if (!other.gameObject().compareTag("platta") || inside_ == 0) return;
    // With two tiles overlapping the count runs 1, 2, 1, 0, and only the last step frees the side.
    if (--inside_ == 0) setFree(true);
}

void TileSideProbe::describe(engine::ClassInfo<TileSideProbe>& family) {
    for (auto [name, field, side] :
         {std::tuple{"TriggerU", "plattaU", Side::Up}, std::tuple{"TriggerH", "plattaH", Side::H},
          std::tuple{"TriggerN", "plattaN", Side::Down}, std::tuple{"TriggerV", "plattaV", Side::V}}) {
        // The lambda holds its own copy of side, so each scene name keeps its own side after the
        // loop moves on.
        auto& c = family.configuration(name, [s = side](TileSideProbe& p) { p.side = s; });
        c.field(field, &TileSideProbe::tile);
    }
}

}  // namespace game
