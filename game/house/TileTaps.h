#pragma once
// The sliding-tile puzzle's taps ("movePlatta"): each touch that begins on a tile, seen through
// the main camera within 8 m, moves that tile.

#include "engine/core/component.h"

namespace engine {
template <class T>
class ClassInfo;
}

namespace game {

class TileTaps : public engine::Component {
public:
    static constexpr float kReach = 8;

    void update(float dt) override;

    static void describe(engine::ClassInfo<TileTaps>& c);
};

}  // namespace game
