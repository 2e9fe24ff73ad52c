/*
 * Slides a tile by one step when MovePlatta is called. The side flags propose a direction, taken
 * checks the target against the tiles' current positions, and settling_ blocks further moves until
 * fixedUpdate clears it.
 */
#include "game/house/SlidingTile.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game {

void SlidingTile::fixedUpdate(float) { settling_ = false; }

// Compares local positions among the parent's direct children, passing over itself, inactive
// objects and objects without a SlidingTile. The limit is half a step, 0.25, so a tile a full step
// away does not count.
bool SlidingTile::taken(engine::Vec3 local) const {
    engine::Transform* parent = transform().parent();
    if (!parent) return false;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Transform* t = parent->child(i);
        if (t == &transform() || !t->gameObject().activeInHierarchy()) continue;
        if (!t->gameObject().getComponent<SlidingTile>()) continue;
        if (engine::distance(t->localPosition(), local) < kStep * 0.5f) return true;
    }
    return false;
}

void SlidingTile::MovePlatta() {
    if (settling_) return;
    // The order of the entries is the priority: with Upp and V both free, a tile at local (0, 0,
    // 0) goes to (0, 0, -0.5).
    const std::pair<bool, engine::Vec3> sides[4] = {
        {Upp, {0, 0, -kStep}}, {H, {-kStep, 0, 0}}, {Ner, {0, 0, kStep}}, {V, {kStep, 0, 0}}};
    engine::Transform& t = transform();
    for (const auto& [free, step] : sides) {
        if (!free) continue;
        engine::Vec3 to = t.localPosition() + step;
        // The first free side decides; one another tile has just slid into stays shut.
        if (taken(to)) return;
        t.setLocalPosition(to);
        settling_ = true;
        playAt(world(), flyttaPlatta, t.position());
        return;
    }
}

void SlidingTile::describe(engine::ClassInfo<SlidingTile>& c) {
    FIELD(c, Upp);
    FIELD(c, H);
    FIELD(c, Ner);
    FIELD(c, V);
    FIELD(c, flyttaPlatta);
    METHOD(c, MovePlatta);
}

}  // namespace game
