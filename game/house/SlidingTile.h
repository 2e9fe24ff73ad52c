#pragma once
// A tile of the sliding-tile puzzle ("plattaflyttas", tagged "platta"): tapped, it slides half a
// unit, in its parent's space, to the first of its sides that is free, in the order up, H, down,
// V. Its four probes keep the sides' flags: a side is free while no other tile lies there.
//
// The probes see a move at the next physics step. Until then the tile that moved takes no tap,
// and no tile slides where another now lies: two taps between two steps would otherwise put
// two tiles in one gap.

#include "engine/core/component.h"
#include "game/common/parts.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class SlidingTile : public engine::Component {
public:
    bool Upp = false;  // may move up (local z - 0.5)
    bool H = false;    // may move to H (local x - 0.5)
    bool Ner = false;  // may move down (local z + 0.5)
    bool V = false;    // may move to V (local x + 0.5)
    SoundClip flyttaPlatta;

    static constexpr float kStep = 0.5f;

    void fixedUpdate(float dt) override;
    void MovePlatta();

    static void describe(engine::ClassInfo<SlidingTile>& c);

private:
    // Another tile of the same puzzle lies at this local position.
    bool taken(engine::Vec3 local) const;
    bool settling_ = false;  // moved since the last physics step
};

}  // namespace game
